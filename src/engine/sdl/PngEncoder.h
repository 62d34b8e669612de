#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// Writes 8-bit RGBA pixels (rows of width * 4 bytes, no padding) as an RGBA
// PNG file through libpng, keeping the colour of transparent pixels. The
// game's screenshots and the content tools' pictures both go through it.
class PngEncoder {
public:
    // False with the reason in error (the file may be left half written).
    static bool Write(const uint8_t* rgba, int width, int height, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace Engine
