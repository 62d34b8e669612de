#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "atlasgen/RgbaImage.h"

namespace AtlasGen {

// Hands an RGBA image to an encoder (PNG, JPEG) and replaces the file in
// one step: the encoder writes a temporary file beside it, renamed over the
// file once complete, so that a failed run leaves the previous file as it was.
class ImageFile {
public:
    // Writes the image to path; false with the reason in error.
    using Encoder = std::function<bool(const RgbaImage& image, const std::filesystem::path& path, std::string& error)>;

    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const RgbaImage& image, const std::filesystem::path& file, const Encoder& encode);
};

}  // namespace AtlasGen
