/*
 * Searches a picture for a thin line that differs sharply from the pixels on both of its sides.
 * Find clips the box to the picture and tries rows before columns; FindLines walks the candidate
 * lines, asks Samples which pixels along each may be read and counts those for which StandsOut
 * holds. The first line with a large enough share ends the search, so the result is the earliest
 * match, not the strongest one.
 */
#include "engine/SeamDetector.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

// Whether the line of pixels inside (one or two) stands out from both
// outside pixels in the same direction in some channel.
bool StandsOut(const Texture& picture, int x, int y, int dx, int dy, int thickness) {
    // Pixels lie row by row, four values each. Nothing checks the bounds here, so callers must
    // keep both outside pixels within the picture as well.
    auto channel = [&](int px, int py, int c) { return int(picture.rgba[(size_t(py) * picture.width + px) * 4 + c]); };
    for (int c = 0; c < 3; ++c) {
        const int before = channel(x - dx, y - dy, c);
        const int after = channel(x + dx * thickness, y + dy * thickness, c);
        bool all = true;
        int sign = 0;
        for (int i = 0; i < thickness && all; ++i) {
            const int inside = channel(x + dx * i, y + dy * i, c);
            const int d1 = inside - before, d2 = inside - after;
            const int s = d1 > 0 ? 1 : -1;
            // With 100 before and 104 after, an inside value of 120 differs by 20 and 16 and
            // counts. With 140 after, the differences are 20 and -20, a plain slope, and the
            // channel fails. In a two-pixel line both pixels must also lean the same way.
            all = std::abs(d1) >= SeamDetector::SHARP_STEP && std::abs(d2) >= SeamDetector::SHARP_STEP &&
                  (d1 > 0) == (d2 > 0) && (sign == 0 || sign == s);
            sign = s;
        }
        if (all) return true;
    }
    return false;
}

// The positions to read along the line at position at: clear of the edge
// margin, of the middle half (a label) and, while the line runs through
// the band of the corners, of the corners.
std::vector<int> Samples(const SeamDetector::Area& a, bool horizontal, int at) {
    const int margin = SeamDetector::EDGE_MARGIN;
    const int first = horizontal ? a.left : a.top, last = horizontal ? a.right : a.bottom;
    const int across = horizontal ? a.top : a.left, acrossEnd = horizontal ? a.bottom : a.right;
    const int cornerAlong = horizontal ? a.cornerX : a.cornerY, cornerAcross = horizontal ? a.cornerY : a.cornerX;
    const bool inCornerBand = at < across + cornerAcross || at >= acrossEnd - cornerAcross;
    // For a span of 0 to 40 and a margin of 2, positions 2-9 and 30-37 remain. Corners of 6 pixels
    // cut that to 6-9 and 30-33 on lines in the corner band.
    const int quarter = (last - first) / 4;
    std::vector<int> positions;
    for (int q = first + margin; q < last - margin; ++q) {
        if (q >= first + quarter && q < last - quarter) continue;
        if (inCornerBand && (q < first + cornerAlong || q >= last - cornerAlong)) continue;
        positions.push_back(q);
    }
    return positions;
}

// Rows (horizontal) or columns: the first line that stands out along most
// of its samples.
std::optional<SeamDetector::Seam> FindLines(const Texture& picture, const SeamDetector::Area& a, bool horizontal) {
    constexpr size_t kFewestSamples = 4;
    const int margin = SeamDetector::EDGE_MARGIN;
    const int lineFirst = (horizontal ? a.top : a.left) + margin;
    const int lineLast = (horizontal ? a.bottom : a.right) - margin;
    // Starting one line in, together with the limit on line + thickness below, keeps both outside
    // pixels within the margins.
    for (int line = lineFirst + 1; line < lineLast - 1; ++line) {
        const std::vector<int> along = Samples(a, horizontal, line);
        // Too few samples would let one or two pixels decide, and none would divide by zero below.
        // Spans under 16 pixels never give enough.
        if (along.size() < kFewestSamples) continue;
        for (int thickness = 1; thickness <= 2 && line + thickness < lineLast; ++thickness) {
            int standing = 0;
            for (int p : along) {
                const int x = horizontal ? p : line, y = horizontal ? line : p;
                if (StandsOut(picture, x, y, horizontal ? 0 : 1, horizontal ? 1 : 0, thickness)) ++standing;
            }
            const float share = static_cast<float>(standing) / static_cast<float>(along.size());
            if (share >= SeamDetector::SEAM_SHARE) return SeamDetector::Seam{horizontal, line, thickness, share};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string SeamDetector::Seam::Describe() const {
    const std::string what = horizontal ? "row" : "column";
    const std::string lines = thickness == 1
                                  ? what + " " + std::to_string(at)
                                  : what + "s " + std::to_string(at) + "-" + std::to_string(at + thickness - 1);
    return "a seam along " + lines + " (" + std::to_string(static_cast<int>(share * 100 + 0.5f)) +
           "% of it stands out)";
}

std::optional<SeamDetector::Seam> SeamDetector::Find(const Texture& picture, const Area& area) {
    // The margin, middle half and corners are then measured from the clipped box, not from the one
    // passed in.
    Area a = area;
    a.left = std::max(a.left, 0);
    a.top = std::max(a.top, 0);
    a.right = std::min(a.right, picture.width);
    a.bottom = std::min(a.bottom, picture.height);
    // The smallest side is 7: two margins of 2, one candidate line and a neighbour on each side.
    // Empty or inverted boxes end here too.
    if (a.right - a.left < 2 * EDGE_MARGIN + 3 || a.bottom - a.top < 2 * EDGE_MARGIN + 3) return std::nullopt;
    if (auto row = FindLines(picture, a, true)) return row;
    return FindLines(picture, a, false);
}

}  // namespace Engine
