#pragma once

#include "engine/ImageDecoder.h"

namespace Engine {

// PNG decoding through SDL_image; needs no window or renderer.
class SdlImageDecoder : public ImageDecoder {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name,
                                    std::string& error) const override;
};

}  // namespace Engine
