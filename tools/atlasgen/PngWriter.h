#pragma once

#include <filesystem>

#include "atlasgen/RgbaImage.h"

namespace AtlasGen {

// Writes an image as an RGBA PNG with the game's PNG encoder, keeping the
// colour of transparent pixels. The file is replaced in one step: a failed
// run leaves the previous file as it was.
class PngWriter {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const RgbaImage& image, const std::filesystem::path& file);
};

}  // namespace AtlasGen
