#pragma once

#include <thread>

#include "engine/ImageDecoder.h"

namespace Engine {

// PNG decoding through SDL_image; needs no window or renderer. Any thread
// may decode: on a thread other than the one that made the decoder, SDL's
// data for that thread (the error text of a failed decode) is freed before
// Decode returns, since SDL never learns when such a thread ends. An 8-bit
// RGBA PNG decoded into a target goes through libpng, row by row into the
// target, with no picture-sized buffer of its own.
class SdlImageDecoder : public ImageDecoder {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name,
                                    std::string& error) const override;
    bool DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                    std::string& error) const override;

private:
    std::shared_ptr<Texture> DecodeHere(std::string_view bytes, const std::string& name, std::string& error) const;

    std::thread::id mMadeOn = std::this_thread::get_id();
};

}  // namespace Engine
