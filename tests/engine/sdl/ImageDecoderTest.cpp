/*
 * Feeds the image decoder PNGs built in memory with libpng, pictures from the asset folder, and
 * damaged or foreign bytes. Each goes through both ways of decoding: Decode, which returns a new
 * texture, and DecodeInto, which writes to memory the caller provides. The two must agree on the
 * RGBA bytes, and a failure in either must come with an error text. EncodePng turns a PngSource
 * into a file, so the expected pixels can be written by hand beside their input.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/SdlImageDecoder.h"

namespace {

// A file that cannot be opened gives an empty string and no error of its own.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The root and the path are joined without a separator, so asset paths here begin with a slash.
std::string ReadAsset(const std::string& assetPath) { return ReadAll(std::string(TESSARY_ASSET_ROOT) + assetPath); }

// Holds a JPEG although its extension does not say so; the format has to be told from the bytes.
constexpr const char* kCard = "/Game/GameRes/Textures/Cards/tex_20220801_fooddrinks_card_0.bytes";
constexpr const char* kLoadingPage = "/Game/GameRes/Atlas/atlas_loading.png";

// A PNG of the given layout, every row the same bytes.
struct PngSource {
    int width = 2;
    int height = 2;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    // Packed as PNG stores it: samples under 8 bits share a byte from the high bits down, and
    // 16-bit samples put the high byte first.
    std::vector<uint8_t> row = {};
    std::vector<png_color> palette = {};
    // One alpha for each palette entry from the first on; entries beyond its end stay opaque.
    std::vector<uint8_t> paletteAlpha = {};
    bool interlaced = false;
};

// The write callback for libpng: the io pointer is the string that EncodePng registered, and each
// call adds the next piece of the file to it.
void AppendBytes(png_structp png, png_bytep bytes, size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

// Gives the bytes of the file, or an empty string when libpng reports an error, which the caller
// checks for before decoding.
std::string EncodePng(const PngSource& source) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, AppendBytes, nullptr);
    png_set_IHDR(png, info, source.width, source.height, source.bitDepth, source.colorType,
                 source.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!source.palette.empty())
        png_set_PLTE(png, info, source.palette.data(), static_cast<int>(source.palette.size()));
    if (!source.paletteAlpha.empty())
        png_set_tRNS(png, info, source.paletteAlpha.data(), static_cast<int>(source.paletteAlpha.size()), nullptr);
    // Writes the chunks that come before the pixels, so the palette and its alphas must be set by
    // now.
    png_write_info(png, info);
    // All row pointers lead to the same bytes, so one row of data serves any height. The cast is
    // there because libpng takes pointers to non-const rows.
    std::vector<png_bytep> rows(source.height, const_cast<png_bytep>(source.row.data()));
    // Takes the whole picture at once and makes the Adam7 passes itself when the source is
    // interlaced.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Every kind of PNG decodes to 8-bit RGBA: expanded, opaque when it has no
// alpha, 16-bit channels by their high byte; in place as well as whole.
TEST(ImageDecoderTest, EveryKindOfPngComesOutAsRgba) {
    const std::vector<png_color> palette{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    struct Case {
        const char* kind;
        PngSource source;
        std::vector<uint8_t> pixels;  // the two pixels of a row
    };
    // The 1-bit grey byte 0x80 starts with the bits 1 and 0: white, then black. The 2-bit palette
    // byte 0x10 starts with 00 and 01: entries 0 and 1, whose alphas are 0x7f and 0. The 16-bit
    // samples 1 2, 3 4, 5 6 keep 1, 3, 5. The interlaced picture has 9 rows to reach past the
    // first 8 x 8 block of Adam7, while its width of 2 leaves some passes without a pixel.
    const std::vector<Case> cases{
        {"RGBA", {.row = {10, 20, 30, 40, 50, 60, 70, 80}}, {10, 20, 30, 40, 50, 60, 70, 80}},
        {"RGBA, interlaced", {.width = 2, .height = 9, .row = {10, 20, 30, 40, 50, 60, 70, 80}, .interlaced = true},
         {10, 20, 30, 40, 50, 60, 70, 80}},
        {"RGB", {.colorType = PNG_COLOR_TYPE_RGB, .row = {10, 20, 30, 40, 50, 60}}, {10, 20, 30, 255, 40, 50, 60, 255}},
        {"grey", {.colorType = PNG_COLOR_TYPE_GRAY, .row = {0x11, 0xee}}, {0x11, 0x11, 0x11, 255, 0xee, 0xee, 0xee, 255}},
        {"grey, 1 bit", {.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1, .row = {0x80}}, {255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey and alpha", {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA, .row = {0x11, 0x80, 0xee, 0}},
         {0x11, 0x11, 0x11, 0x80, 0xee, 0xee, 0xee, 0}},
        {"palette", {.colorType = PNG_COLOR_TYPE_PALETTE, .row = {2, 0}, .palette = palette}, {7, 8, 9, 255, 1, 2, 3, 255}},
        {"palette, 2 bits, transparent entries",
         {.colorType = PNG_COLOR_TYPE_PALETTE, .bitDepth = 2, .row = {0x10}, .palette = palette, .paletteAlpha = {0x7f, 0}},
         {1, 2, 3, 0x7f, 4, 5, 6, 0}},
        {"RGB, 16 bits", {.colorType = PNG_COLOR_TYPE_RGB, .bitDepth = 16, .row = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
         {1, 3, 5, 255, 7, 9, 11, 255}},
        {"RGBA, 16 bits", {.bitDepth = 16, .row = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
         {1, 3, 5, 7, 9, 11, 13, 15}},
    };
    const Engine::SdlImageDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string bytes = EncodePng(c.source);
        ASSERT_FALSE(bytes.empty());
        std::string error;
        const std::shared_ptr<Engine::Texture> whole = decoder.Decode(bytes, c.kind, error);
        ASSERT_NE(whole, nullptr) << error;
        EXPECT_EQ(whole->name, c.kind);
        ASSERT_EQ(whole->width, c.source.width);
        ASSERT_EQ(whole->height, c.source.height);
        std::vector<uint8_t> expected;
        for (int y = 0; y < c.source.height; ++y) expected.insert(expected.end(), c.pixels.begin(), c.pixels.end());
        EXPECT_EQ(whole->rgba, expected);

        // Exactly the size of the picture with its rows packed, so the whole buffer can be
        // compared in one go.
        std::vector<uint8_t> memory(expected.size());
        const Engine::PixelTarget target{c.source.width, c.source.height, memory.data(), c.source.width * 4, nullptr};
        ASSERT_TRUE(decoder.DecodeInto(bytes, c.kind, target, error)) << error;
        EXPECT_EQ(memory, expected);
    }
}

// The atlas pages and the event cards are decoded in place, row by row;
// the picture must be the very one a whole decode gives, whatever the
// target's row pitch.
TEST(ImageDecoderTest, DecodingIntoATargetGivesTheSamePixelsAsAWholeDecode) {
    const Engine::SdlImageDecoder decoder;
    for (const char* picture : {"/Game/GameRes/Atlas/atlas_game.png", kLoadingPage, kCard}) {
        SCOPED_TRACE(picture);
        const std::string bytes = ReadAsset(picture);
        std::string error;
        const std::shared_ptr<Engine::Texture> whole = decoder.Decode(bytes, picture, error);
        ASSERT_NE(whole, nullptr) << error;
        // Twelve bytes longer than a row of pixels: a decoder that took the pitch for width * 4
        // would put every row after the first in the wrong place.
        const int pitch = whole->width * 4 + 12;
        std::vector<uint8_t> memory(static_cast<size_t>(pitch) * whole->height, 0);
        const Engine::PixelTarget target{whole->width, whole->height, memory.data(), pitch, nullptr};
        ASSERT_TRUE(decoder.DecodeInto(bytes, picture, target, error)) << error;
        const size_t rowBytes = static_cast<size_t>(whole->width) * 4;
        // The texture's rows are packed and the target's are not, so each row is found by its own
        // pitch and only the pixel bytes are compared.
        for (int y = 0; y < whole->height; ++y)
            ASSERT_EQ(0, std::memcmp(memory.data() + static_cast<size_t>(pitch) * y, whole->rgba.data() + rowBytes * y,
                                     rowBytes))
                << "row " << y;

        // One row too short for the picture. The memory behind it still holds all rows, so a
        // decoder that overlooked the height would fail the check and not write past the buffer.
        const Engine::PixelTarget smaller{whole->width, whole->height - 1, memory.data(), pitch, nullptr};
        EXPECT_FALSE(decoder.DecodeInto(bytes, picture, smaller, error));
        EXPECT_EQ(error, "the picture is not the size of its target");
    }
}

// A JPEG has no alpha: every pixel of a card is opaque.
TEST(ImageDecoderTest, AJpegIsOpaque) {
    std::string error;
    const std::shared_ptr<Engine::Texture> card = Engine::SdlImageDecoder().Decode(ReadAsset(kCard), kCard, error);
    ASSERT_NE(card, nullptr) << error;
    // An empty picture would leave the loop below nothing to check and pass.
    ASSERT_GT(card->width, 0);
    for (size_t i = 3; i < card->rgba.size(); i += 4) ASSERT_EQ(card->rgba[i], 255) << "byte " << i;
}

// Whatever the bytes, a failed decode says why and gives nothing, whole or in place.
TEST(ImageDecoderTest, BrokenOrForeignBytesAreRefusedWithAReason) {
    const std::string page = ReadAsset(kLoadingPage);
    const std::string card = ReadAsset(kCard);
    std::string random(4096, '\0');
    // The standard fixes the output of mt19937 for a given seed, so the noise is the same on every
    // run.
    std::mt19937 generator(12);
    for (char& byte : random) byte = static_cast<char>(generator());
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // part of the error, when it is ours
    };
    // The damaged JPEG keeps its length: the 4096 random bytes replace those from 700 up to 4796.
    // The card must be at least that long, or substr throws.
    const std::vector<Case> cases{
        {"an empty file", "", "no image data"},
        {"random bytes", random, "neither a PNG nor a JPEG picture"},
        {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "neither a PNG nor a JPEG picture"},
        {"a PNG cut in its header", page.substr(0, 20), ""},
        {"a PNG cut in half", page.substr(0, page.size() / 2), "the file ends inside the picture"},
        {"a PNG without its last byte", page.substr(0, page.size() - 1), "the file ends inside the picture"},
        {"a PNG with damaged data", page.substr(0, 100) + random.substr(0, 1000), ""},
        {"a JPEG signature alone", "\xff\xd8\xff", ""},
        {"a JPEG cut in half", card.substr(0, card.size() / 2), "Premature end of JPEG file"},
        {"a JPEG with damaged data", card.substr(0, 700) + random + card.substr(700 + random.size()), ""},
    };
    const Engine::SdlImageDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(decoder.Decode(c.bytes, c.what, error), nullptr);
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;

        std::vector<uint8_t> memory(64 * 64 * 4);
        const Engine::PixelTarget target{64, 64, memory.data(), 64 * 4, nullptr};
        // Otherwise the message left by Decode could pass for one from DecodeInto.
        error.clear();
        // No particular reason is asked for here, because a picture that is not 64 x 64 may be
        // refused for its size before its damage is met.
        EXPECT_FALSE(decoder.DecodeInto(c.bytes, c.what, target, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
