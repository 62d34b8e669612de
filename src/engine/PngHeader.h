#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// The size and pixel layout of a PNG file, read from its first bytes (the
// signature and the IHDR chunk) without decoding anything.
struct PngHeader {
    static constexpr size_t SIZE = 29;

    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;

    // Nothing when the bytes do not start like a PNG file.
    static std::optional<PngHeader> Read(std::string_view bytes);
    static std::optional<PngHeader> ReadFile(const std::filesystem::path& file);

    // 8-bit RGBA rows, not interlaced: decoded, each row is the file's row as it is.
    bool IsPlainRgba() const { return bitDepth == 8 && colorType == 6 && interlace == 0; }
};

}  // namespace Engine
