#pragma once

#include <filesystem>

#include "atlasgen/RgbaImage.h"

namespace CardGen {

// Writes an opaque picture as a baseline JPEG through libjpeg, which also
// decodes it in the game; alpha is dropped. The file is replaced in one step.
class JpegWriter {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const AtlasGen::RgbaImage& image, const std::filesystem::path& file, int quality);
};

}  // namespace CardGen
