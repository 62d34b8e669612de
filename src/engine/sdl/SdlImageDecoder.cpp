/*
 * Chooses a decoder by the picture's signature and passes Decode or DecodeInto on to it unchanged.
 * When no signature matches, DecoderFor writes the reason and the callers return null or false.
 */
#include "engine/sdl/SdlImageDecoder.h"

namespace Engine {

const ImageDecoder* SdlImageDecoder::DecoderFor(std::string_view bytes, std::string& error) const {
    if (bytes.empty()) {
        error = "no image data";
        return nullptr;
    }
    // Data shorter than a signature simply does not match, so a truncated header ends at the error
    // below.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return &mPng;
    if (bytes.starts_with("\xff\xd8\xff")) return &mJpeg;
    error = "neither a PNG nor a JPEG picture";
    return nullptr;
}

std::shared_ptr<Texture> SdlImageDecoder::Decode(std::string_view bytes, const std::string& name,
                                                 std::string& error) const {
    const ImageDecoder* decoder = DecoderFor(bytes, error);
    return decoder != nullptr ? decoder->Decode(bytes, name, error) : nullptr;
}

bool SdlImageDecoder::DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                                 std::string& error) const {
    const ImageDecoder* decoder = DecoderFor(bytes, error);
    return decoder != nullptr && decoder->DecodeInto(bytes, name, target, error);
}

}  // namespace Engine
