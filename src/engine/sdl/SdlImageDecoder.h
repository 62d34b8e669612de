#pragma once

#include "engine/sdl/JpegDecoder.h"
#include "engine/sdl/PngDecoder.h"

namespace Engine {

// The desktop's pictures: PNG and JPEG, told apart by their first bytes and
// handed to the decoder of that format. Needs no window or renderer; any
// thread may decode.
class SdlImageDecoder : public ImageDecoder {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name,
                                    std::string& error) const override;
    bool DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                    std::string& error) const override;

private:
    // The decoder for the bytes' format, or null with the reason in error.
    const ImageDecoder* DecoderFor(std::string_view bytes, std::string& error) const;

    PngDecoder mPng;
    JpegDecoder mJpeg;
};

}  // namespace Engine
