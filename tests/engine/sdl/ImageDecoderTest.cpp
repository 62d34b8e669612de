#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sdl/SdlImageDecoder.h"

namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The atlas pages are decoded in place, row by row; the picture must be
// the very one a whole decode gives, whatever the target's row pitch.
TEST(ImageDecoderTest, DecodingIntoATargetGivesTheSamePixelsAsAWholeDecode) {
    const Engine::SdlImageDecoder decoder;
    for (const char* page : {"/Game/GameRes/Atlas/atlas_game.png", "/Game/GameRes/Atlas/atlas_loading.png"}) {
        const std::string bytes = ReadAll(std::string(TESSARY_ASSET_ROOT) + page);
        std::string error;
        const std::shared_ptr<Engine::Texture> whole = decoder.Decode(bytes, page, error);
        ASSERT_NE(whole, nullptr) << page << ": " << error;
        const int pitch = whole->width * 4 + 12;
        std::vector<uint8_t> memory(static_cast<size_t>(pitch) * whole->height, 0);
        const Engine::PixelTarget target{whole->width, whole->height, memory.data(), pitch, nullptr};
        ASSERT_TRUE(decoder.DecodeInto(bytes, page, target, error)) << page << ": " << error;
        const size_t rowBytes = static_cast<size_t>(whole->width) * 4;
        for (int y = 0; y < whole->height; ++y)
            ASSERT_EQ(0, std::memcmp(memory.data() + static_cast<size_t>(pitch) * y, whole->rgba.data() + rowBytes * y,
                                     rowBytes))
                << page << " row " << y;

        const Engine::PixelTarget smaller{whole->width, whole->height - 1, memory.data(), pitch, nullptr};
        EXPECT_FALSE(decoder.DecodeInto(bytes, page, smaller, error)) << page;
        EXPECT_FALSE(decoder.DecodeInto(bytes.substr(0, bytes.size() / 2), page, target, error)) << page;
    }
}

}  // namespace
