/*
 * Paints small pictures from a colour function and checks which thin lines the detector reports
 * inside a given area. Each table entry pairs a picture with the expected seam, or with none, and
 * a loop compares direction, first row or column and thickness. A second case checks the text of a
 * found seam and areas that reach past the picture.
 */
#include "engine/SeamDetector.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::SeamDetector;
using Engine::Texture;

// An 80 x 40 picture of one colour per pixel.
Texture Picture(const std::function<uint32_t(int x, int y)>& rgb) {
    Texture picture;
    picture.width = 80;
    picture.height = 40;
    picture.rgba.resize(80 * 40 * 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t c = rgb(x, y);
            // Pixels lie row after row, four bytes each. The cast comes before the multiplication
            // so that the offset is computed in size_t.
            uint8_t* p = picture.rgba.data() + (static_cast<size_t>(y) * picture.width + x) * 4;
            // Splits 0xRRGGBB into its bytes, red first, and makes the pixel opaque: 0x2BD0A5
            // becomes 2B, D0, A5, FF.
            p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = 255;
        }
    }
    return picture;
}

constexpr uint32_t kKey = 0x2BD0A5;     // a button's green
constexpr uint32_t kLight = 0xFFFFFF;   // the background showing through a gap
constexpr uint32_t kShadow = 0x1E9477;  // a darker band at the bottom

// The element fills the picture but for a 4-pixel frame; corners 6 x 6.
const SeamDetector::Area kArea{4, 4, 76, 36, 6, 6};

// The upper bounds are excluded, as in kArea, so the element covers x 4 to 75 and y 4 to 35, which
// is 72 x 32 pixels.
bool Inside(int x, int y) { return x >= 4 && x < 76 && y >= 4 && y < 36; }

TEST(SeamDetectorTest, FindsThinLinesAcrossAnElementAndNothingElse) {
    struct Case {
        const char* what;
        std::function<uint32_t(int, int)> rgb;
        std::optional<SeamDetector::Seam> seam;  // horizontal, at, thickness
    };
    // The entries without a seam mark the limits. Two pixels still count as a seam, three do not.
    // The gradient changes green by 4 from row to row, so no row stands out from both neighbours,
    // and the shadow band differs on one side only. The partial line covers x 4 to 27, 24 of 72
    // pixels, and the last one touches only the 6-pixel corners at either end.
    const std::vector<Case> cases = {
        {"a flat element", [](int x, int y) { return Inside(x, y) ? kKey : kLight; }, std::nullopt},
        {"a light row where two rows of cells fail to meet",
         [](int x, int y) { return Inside(x, y) && y != 17 ? kKey : kLight; }, SeamDetector::Seam{true, 17, 1}},
        {"a two-pixel column where two cells fail to meet",
         [](int x, int y) { return Inside(x, y) && x != 30 && x != 31 ? kKey : kLight; },
         SeamDetector::Seam{false, 30, 2}},
        {"a line in the band of the corners, clear of them",
         [](int x, int y) { return Inside(x, y) && y != 7 ? kKey : kLight; }, SeamDetector::Seam{true, 7, 1}},
        {"a dark hairline (an overlap doubling a translucent colour)",
         [](int x, int y) { return Inside(x, y) ? (y == 25 ? kShadow : kKey) : kLight; },
         SeamDetector::Seam{true, 25, 1}},
        {"a smooth gradient",
         [](int x, int y) { return Inside(x, y) ? uint32_t(0x20 + 4 * y) << 8 | 0x30 : kLight; }, std::nullopt},
        {"a shadow band: a step, not a line",
         [](int x, int y) { return Inside(x, y) ? (y >= 30 ? kShadow : kKey) : kLight; }, std::nullopt},
        {"a three-pixel stripe is a design, not a seam",
         [](int x, int y) { return Inside(x, y) && (y < 16 || y > 18) ? kKey : kLight; }, std::nullopt},
        {"strokes of a centred label",
         [](int x, int y) {
             // Two bars 28 pixels wide and a stem 16 pixels high: thin like a seam, but covering
             // only part of the element's width or height.
             const bool stroke = x >= 26 && x < 54 && (y == 14 || y == 20 || (x == 40 && y >= 12 && y < 28));
             return Inside(x, y) && !stroke ? kKey : kLight;
         },
         std::nullopt},
        {"a line across a third of the element",
         [](int x, int y) { return Inside(x, y) && !(y == 12 && x < 28) ? kKey : kLight; }, std::nullopt},
        {"a line only through the rounded corners",
         [](int x, int y) { return Inside(x, y) && !(y == 6 && (x < 10 || x >= 70)) ? kKey : kLight; },
         std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<SeamDetector::Seam> found = SeamDetector::Find(Picture(c.rgb), kArea);
        // Ends the case on a mismatch, because the checks below read both values. After it either
        // both are set or both are empty, and the empty pair is skipped.
        ASSERT_EQ(found.has_value(), c.seam.has_value()) << c.what << (found ? ": " + found->Describe() : "");
        if (!found) continue;
        EXPECT_EQ(found->horizontal, c.seam->horizontal) << c.what;
        EXPECT_EQ(found->at, c.seam->at) << c.what;
        EXPECT_EQ(found->thickness, c.seam->thickness) << c.what;
    }
}

TEST(SeamDetectorTest, DescribesTheLineAndIgnoresBoxesOutsideThePicture) {
    const Texture picture = Picture([](int x, int y) { return Inside(x, y) && x != 30 && x != 31 ? kKey : kLight; });
    const auto seam = SeamDetector::Find(picture, kArea);
    ASSERT_TRUE(seam.has_value());
    // The last column is the first plus the thickness less one: 30 + 2 - 1 = 31. The gap runs the
    // full height of the element, hence 100%.
    EXPECT_EQ(seam->Describe(), "a seam along columns 30-31 (100% of it stands out)");
    // A box reaching past the picture is read only where it lies on it.
    EXPECT_TRUE(SeamDetector::Find(picture, {-40, -40, 120, 80, 0, 0}).has_value());
    // This box starts to the right of and below the 80 x 40 picture, so they share no pixel and
    // the answer is no seam.
    EXPECT_FALSE(SeamDetector::Find(picture, {100, 100, 200, 200, 0, 0}).has_value());
}

}  // namespace
