/*
 * Builds PNG headers byte by byte and checks which ones PngHeader reads, with what size, and which
 * it calls plain RGBA.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PngHeader.h"

namespace {

// The signature and an IHDR chunk: size, depth 8, then colour type and interlace as given.
std::string Header(uint32_t width, uint32_t height, int colorType, int interlace) {
    // The length is given because the literal holds zero bytes; without it the string would stop
    // after the 8 signature bytes.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Sides go out high byte first: 1024 becomes 00 00 04 00.
    for (uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    // This makes 16 + 8 + 5 = 29 bytes with no checksum, so the case cut to 28 lacks just the
    // interlace byte.
    bytes += {8, static_cast<char>(colorType), 0, 0, static_cast<char>(interlace)};
    return bytes;
}

TEST(PngHeaderTest, ReadsTheSizeAndTellsPlainRgbaFromOtherLayouts) {
    const struct {
        std::string bytes;
        bool read;
        bool plainRgba;
    } cases[] = {
        {Header(1024, 1350, 6, 0), true, true},
        {Header(3, 2, 2, 0), true, false},             // RGB, no alpha
        {Header(3, 2, 6, 1), true, false},             // interlaced
        {Header(0, 2, 6, 0), false, false},            // no width
        {Header(70000, 2, 6, 0), false, false},        // no picture of ours
        {Header(3, 2, 6, 0).substr(0, 28), false, false},
        {"GIF89a" + Header(3, 2, 6, 0), false, false},
    };
    for (const auto& c : cases) {
        const std::optional<Engine::PngHeader> header = Engine::PngHeader::Read(c.bytes);
        ASSERT_EQ(header.has_value(), c.read) << c.bytes.size();
        if (header) EXPECT_EQ(header->IsPlainRgba(), c.plainRgba) << header->colorType << header->interlace;
    }
    const std::optional<Engine::PngHeader> page = Engine::PngHeader::Read(cases[0].bytes);
    EXPECT_EQ(page->width, 1024);
    EXPECT_EQ(page->height, 1350);
}

}  // namespace
