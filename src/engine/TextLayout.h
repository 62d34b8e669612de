#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Text.h"

namespace Engine {

// Breaking a text into lines and placing the lines in a box, in whatever
// unit the measure answers (the renderer uses output pixels).
class TextLayout {
public:
    struct Line {
        std::string text;
        float width = 0;
    };
    using Measure = std::function<float(std::string_view)>;

    TextLayout() = delete;

    // Lines at every line feed and, when maxWidth > 0, between words
    // wherever a line would grow wider than maxWidth. A word wider than
    // maxWidth on its own keeps a line to itself rather than being cut.
    static std::vector<Line> BreakLines(std::string_view text, float maxWidth, const Measure& measure);

    // The top-left corner of line `index` of `lineCount` in box (y up): the
    // block of lines (lineHeight apart, the last one fontHeight tall) is
    // aligned vertically in the box, each line horizontally.
    static Vec2 LineTopLeft(TextAnchor alignment, const Rect& box, float lineWidth, int index, int lineCount,
                            float lineHeight, float fontHeight);
};

}  // namespace Engine
