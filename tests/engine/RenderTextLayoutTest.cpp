/*
 * Checks the two halves of text layout: breaking a string into lines by width, and finding the top
 * left corner of each line in a box. A fixed-width measure stands in for a font, so widths follow
 * from the character count alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextLayout.h"

namespace {

using Engine::Rect;
using Engine::TextAnchor;
using Engine::TextLayout;
using Engine::Vec2;

// Every character is 10 units wide.
float FixedWidth(std::string_view text) { return static_cast<float>(text.size()) * 10; }

std::vector<std::string> Texts(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

TEST(RenderTextLayoutTest, BreaksAtLineFeedsAndBetweenWordsThatWouldOverflow) {
    // At 70, "ONE TWO" (7 characters) fits exactly; adding " THREE" would make 130. The second
    // case shows that 130 itself still fits, so only a greater width breaks.
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"ONE TWO THREE", 70, {"ONE TWO", "THREE"}},
        {"ONE TWO THREE", 130, {"ONE TWO THREE"}},
        {"ONE TWO THREE", 0, {"ONE TWO THREE"}},  // no width: no wrapping
        {"TOP\nBOTTOM", 0, {"TOP", "BOTTOM"}},
        {"A\n\nB", 100, {"A", "", "B"}},
        {"UNBREAKABLE IS LONG", 50, {"UNBREAKABLE", "IS", "LONG"}},  // a long word keeps its own line
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        const auto lines = TextLayout::BreakLines(c.text, c.maxWidth, FixedWidth);
        EXPECT_EQ(Texts(lines), c.expected) << c.text << " within " << c.maxWidth;
        // The space at a break belongs to neither line, so it must not count in the width.
        for (const auto& line : lines) EXPECT_EQ(line.width, FixedWidth(line.text)) << line.text;
    }
}

TEST(RenderTextLayoutTest, PlacesTheBlockAndEachLineByTheAlignment) {
    // Y grows upward, so the box's top is 50. MiddleCenter gives x = (100 - 40) / 2 = 30; the 20
    // high block has its top at 25 + 10 = 35, and its second line starts 10 lower, at 25.
    // LowerRight gives x = 100 - 40 = 60 and a top at 20.
    const Rect box{0, 0, 100, 50};
    struct Case {
        TextAnchor alignment;
        int index;
        Vec2 expected;
    };
    // Two lines 10 apart, each 10 high and 40 wide: the block is 20 high.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, {0, 50}},     {TextAnchor::UpperLeft, 1, {0, 40}},
        {TextAnchor::MiddleCenter, 0, {30, 35}}, {TextAnchor::MiddleCenter, 1, {30, 25}},
        {TextAnchor::LowerRight, 0, {60, 20}},   {TextAnchor::LowerRight, 1, {60, 10}},
        {TextAnchor::UpperRight, 0, {60, 50}},   {TextAnchor::LowerCenter, 1, {30, 10}},
    };
    for (const Case& c : cases) {
        const Vec2 topLeft = TextLayout::LineTopLeft(c.alignment, box, 40, c.index, 2, 10, 10);
        EXPECT_EQ(topLeft, c.expected) << static_cast<int>(c.alignment) << " line " << c.index;
    }
}

}  // namespace
