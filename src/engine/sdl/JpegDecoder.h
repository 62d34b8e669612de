#pragma once

#include "engine/ImageDecoder.h"

namespace Engine {

// JPEG pictures through libjpeg(-turbo), any thread, as opaque RGBA.
// Whatever libjpeg would only warn about (a file that ends early, damaged
// data) is refused: a picture is drawn whole or not at all. Decoding into
// a target writes the rows in place.
class JpegDecoder : public ImageDecoder {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name,
                                    std::string& error) const override;
    bool DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                    std::string& error) const override;
};

}  // namespace Engine
