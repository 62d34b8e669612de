#pragma once

#include <filesystem>
#include <functional>

#include "atlasgen/RgbaImage.h"

struct SDL_Surface;

namespace AtlasGen {

// Hands an RGBA image to an SDL2_image encoder (IMG_SavePNG, IMG_SaveJPG)
// and replaces the file in one step: the encoder writes a temporary file
// beside it, renamed over the file once complete, so that a failed run
// leaves the previous file as it was.
class SdlImageFile {
public:
    // The encoder's result as SDL2_image gives it: 0 when written.
    using Encoder = std::function<int(SDL_Surface* surface, const char* path)>;

    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const RgbaImage& image, const std::filesystem::path& file, const Encoder& encode);
};

}  // namespace AtlasGen
