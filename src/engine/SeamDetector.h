#pragma once

#include <optional>
#include <string>

#include "engine/Texture.h"

namespace Engine {

// Looks for seam lines in a drawn element: a row or column, one or two
// pixels thick, that differs sharply from the rows (columns) on both of its
// sides in the same direction, across most of the element. That is what a
// gap or an overlap between two cells of a sliced image looks like; a
// gradient, an edge or a shadow changes towards one side only, and a
// letter's strokes cross only a small part of the element.
//
// Only the flat part of the element is read: a margin of edge pixels is
// left out all round (the anti-aliased outline), the middle half of each
// line where a centred label or icon sits, and the rounded corners
// (cornerX by cornerY pixels in each corner) where a line runs through them.
class SeamDetector {
public:
    // The element's box in picture pixels, right and bottom exclusive.
    struct Area {
        int left = 0, top = 0, right = 0, bottom = 0;
        int cornerX = 0, cornerY = 0;  // pixels from each side that round the corners
    };

    struct Seam {
        bool horizontal = true;  // a row (true) or a column
        int at = 0;              // the first row or column of the line
        int thickness = 1;
        float share = 0;         // of the sampled pixels along it that stand out
        std::string Describe() const;
    };

    // A difference of one channel, in 8-bit steps, that counts as sharp.
    static constexpr int SHARP_STEP = 10;
    // The share of the pixels along a line that must stand out.
    static constexpr float SEAM_SHARE = 0.6f;
    static constexpr int EDGE_MARGIN = 2;

    // The first seam found, or nothing.
    static std::optional<Seam> Find(const Texture& picture, const Area& area);
};

}  // namespace Engine
