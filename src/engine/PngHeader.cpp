#include "engine/PngHeader.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace Engine {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(std::string_view bytes) {
    // Signature, IHDR length (13) and type, then width, height, depth,
    // colour type, compression, filter and interlace.
    if (bytes.size() < SIZE || bytes.substr(0, kSignature.size()) != kSignature) return std::nullopt;
    if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
    // Larger sides than this are no picture of ours, and would overflow an int's worth of bytes.
    constexpr uint32_t kMaxSide = 16384;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    PngHeader header;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.bitDepth = static_cast<uint8_t>(bytes[24]);
    header.colorType = static_cast<uint8_t>(bytes[25]);
    header.interlace = static_cast<uint8_t>(bytes[28]);
    return header;
}

std::optional<PngHeader> PngHeader::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(SIZE, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(SIZE))) return std::nullopt;
    return Read(bytes);
}

}  // namespace Engine
