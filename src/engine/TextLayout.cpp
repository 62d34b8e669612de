/*
 * Breaks text into lines and computes where each line is drawn. BreakLines splits at newlines and
 * hands each paragraph to BreakParagraph, which wraps it at spaces using the caller's measure
 * function. LineTopLeft then places one line at a time from its width, its index and the line
 * count, with y growing upwards.
 */
#include "engine/TextLayout.h"

namespace Engine {
namespace {

enum class Horizontal { Left, Center, Right };
enum class Vertical { Upper, Middle, Lower };

Horizontal HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return Horizontal::Left;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return Horizontal::Right;
        default: return Horizontal::Center;
    }
}

Vertical VerticalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return Vertical::Upper;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return Vertical::Lower;
        default: return Vertical::Middle;
    }
}

void BreakParagraph(std::string_view paragraph, float maxWidth, const TextLayout::Measure& measure,
                    std::vector<TextLayout::Line>& out) {
    // A width of zero or less turns wrapping off: the paragraph becomes one line, whatever its
    // length.
    if (maxWidth <= 0) {
        out.push_back({std::string(paragraph), measure(paragraph)});
        return;
    }
    std::string current;
    float currentWidth = 0;
    size_t start = 0;
    // The test is <= so that an empty paragraph still makes one pass and yields one empty line,
    // which keeps blank lines in the text.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
        const float candidateWidth = measure(candidate);
        // Greedy filling. With 10 units per character and a maxWidth of 50, "ab cd ef" grows to
        // "ab cd" (50, fits), then "ab cd ef" (80) is too wide, so "ab cd" is emitted and "ef"
        // starts the next line. A word wider than maxWidth is accepted on an empty line and
        // overflows rather than being split.
        if (current.empty() || candidateWidth <= maxWidth) {
            current = std::move(candidate);
            currentWidth = candidateWidth;
        } else {
            out.push_back({std::move(current), currentWidth});
            current = std::string(word);
            currentWidth = measure(current);
        }
        start = end + 1;
    }
    out.push_back({std::move(current), currentWidth});
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::BreakLines(std::string_view text, float maxWidth, const Measure& measure) {
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        BreakParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                       maxWidth, measure, lines);
        // Leaving only after the last piece is handled means there is always at least one line: ""
        // gives one, and "a\n" gives "a" and an empty line.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

Vec2 TextLayout::LineTopLeft(TextAnchor alignment, const Rect& box, float lineWidth, int index, int lineCount,
                             float lineHeight, float fontHeight) {
    // The last line counts with its font height only, so line spacing does not shift a single
    // line. Three lines with lineHeight 30 and fontHeight 20 make 80.
    const float blockHeight = lineHeight * static_cast<float>(lineCount - 1) + fontHeight;
    float blockTop = box.YMax();
    switch (VerticalOf(alignment)) {
        case Vertical::Upper: break;
        // Equal space above and below: in a box at y 0 with height 100, a block of 80 starts at 90
        // and ends at 10.
        case Vertical::Middle: blockTop = box.y + (box.height + blockHeight) / 2; break;
        case Vertical::Lower: blockTop = box.y + blockHeight; break;
    }
    float left = box.x;
    switch (HorizontalOf(alignment)) {
        case Horizontal::Left: break;
        // Each line is centred by its own width: 50 in a box of 200 starts 75 from the left. A
        // line wider than the box sticks out equally on both sides.
        case Horizontal::Center: left = box.x + (box.width - lineWidth) / 2; break;
        case Horizontal::Right: left = box.XMax() - lineWidth; break;
    }
    return {left, blockTop - lineHeight * static_cast<float>(index)};
}

}  // namespace Engine
