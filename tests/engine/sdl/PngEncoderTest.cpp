/*
 * Writes small RGBA pictures into a temporary folder with PngEncoder, reads one back through
 * SdlImageDecoder, and checks the error for paths that cannot be written. Encoder and decoder are
 * tested as a pair, so a difference in the pixels may come from either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/PngEncoder.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "support/TempDir.h"

namespace {

// A written picture reads back as the same pixels, the colour of its
// transparent ones included (the atlases bleed colour into clear pixels).
TEST(PngEncoderTest, APictureReadsBackAsWritten) {
    const TestSupport::TempDir folder("png-encoder");
    // Six pixels of four bytes. The third and fourth have alpha 0 but keep a colour, which
    // premultiplying would turn black.
    const std::vector<uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::filesystem::path file = folder.GetPath() / "picture.png";
    std::string error;
    ASSERT_TRUE(Engine::PngEncoder::Write(pixels.data(), 3, 2, file, error)) << error;
    const std::shared_ptr<Engine::Texture> read = Engine::SdlImageDecoder().Decode(folder.Read("picture.png"), "", error);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, pixels);
}

TEST(PngEncoderTest, AFileThatCannotBeWrittenIsNamedInTheError) {
    const TestSupport::TempDir folder("png-encoder");
    const std::vector<uint8_t> pixel{1, 2, 3, 4};
    // A folder in place of a file, then a file in a folder that does not exist.
    for (const std::filesystem::path& file : {folder.GetPath(), folder.GetPath() / "missing" / "picture.png"}) {
        std::string error;
        EXPECT_FALSE(Engine::PngEncoder::Write(pixel.data(), 1, 1, file, error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

}  // namespace
