#pragma once

#include "engine/ImageDecoder.h"

namespace Engine {

// PNG pictures through libpng, any thread. Every kind of PNG comes out as
// 8-bit RGBA: palette and grey pictures are expanded, a transparent colour
// becomes alpha, 16-bit channels keep their high byte and a picture with no
// alpha is opaque. Decoding into a target writes the rows in place, with no
// picture-sized buffer of its own.
class PngDecoder : public ImageDecoder {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name,
                                    std::string& error) const override;
    bool DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                    std::string& error) const override;
};

}  // namespace Engine
