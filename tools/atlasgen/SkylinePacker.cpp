#include "atlasgen/SkylinePacker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace AtlasGen {

namespace {

// The used area's lower edge over [x, x + width), y growing downwards.
struct Segment {
    int x, y, width;
};

class Skyline {
public:
    explicit Skyline(SkylinePacker::Size page) : mPage(page), mSegments{{0, 0, page.width}} {}

    // The highest place for a rectangle of that size, or nothing.
    std::optional<SkylinePacker::Placement> Find(SkylinePacker::Size size) const {
        std::optional<SkylinePacker::Placement> best;
        for (const Segment& start : mSegments) {
            if (start.x + size.width > mPage.width) break;
            const int y = LowestUnder(start.x, size.width);
            if (y + size.height > mPage.height) continue;
            if (!best || y < best->y) best = SkylinePacker::Placement{start.x, y};
        }
        return best;
    }

    void Add(SkylinePacker::Placement at, SkylinePacker::Size size) {
        const int end = at.x + size.width;
        std::vector<Segment> next;
        for (const Segment& s : mSegments) {
            // Keep the parts of each segment left and right of the new one.
            if (s.x < at.x) next.push_back({s.x, s.y, std::min(s.width, at.x - s.x)});
            if (s.x + s.width > end) {
                const int from = std::max(s.x, end);
                next.push_back({from, s.y, s.x + s.width - from});
            }
        }
        next.push_back({at.x, at.y + size.height, size.width});
        std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
        mSegments.clear();
        for (const Segment& s : next) {
            if (!mSegments.empty() && mSegments.back().y == s.y) mSegments.back().width += s.width;
            else mSegments.push_back(s);
        }
    }

private:
    int LowestUnder(int x, int width) const {
        int y = 0;
        for (const Segment& s : mSegments)
            if (s.x < x + width && s.x + s.width > x) y = std::max(y, s.y);
        return y;
    }

    SkylinePacker::Size mPage;
    std::vector<Segment> mSegments;
};

}  // namespace

std::optional<SkylinePacker::Result> SkylinePacker::Pack(const std::vector<Size>& sizes, int maxPageSize) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first; ties keep the written order, so the same descriptions
    // always give the same page.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

    std::vector<Size> pages;
    for (int w = 16; w <= maxPageSize; w *= 2)
        for (int h = 16; h <= maxPageSize; h *= 2) pages.push_back({w, h});
    std::stable_sort(pages.begin(), pages.end(), [](Size a, Size b) {
        const long areaA = long(a.width) * a.height, areaB = long(b.width) * b.height;
        if (areaA != areaB) return areaA < areaB;
        return std::abs(a.width - a.height) < std::abs(b.width - b.height);
    });
    for (Size page : pages) {
        std::optional<std::vector<Placement>> places = TryPage(sizes, order, page);
        if (!places) continue;
        // The page ends where the last rectangle does: the room a
        // power-of-two page leaves below and beside them would be decoded
        // and held in memory for nothing.
        Size used;
        for (size_t i = 0; i < sizes.size(); ++i) {
            used.width = std::max(used.width, (*places)[i].x + sizes[i].width);
            used.height = std::max(used.height, (*places)[i].y + sizes[i].height);
        }
        return Result{used, std::move(*places)};
    }
    return std::nullopt;
}

std::optional<std::vector<SkylinePacker::Placement>> SkylinePacker::TryPage(const std::vector<Size>& sizes,
                                                                            const std::vector<size_t>& order,
                                                                            Size page) {
    Skyline skyline(page);
    std::vector<Placement> places(sizes.size());
    for (size_t index : order) {
        const std::optional<Placement> at = skyline.Find(sizes[index]);
        if (!at) return std::nullopt;
        places[index] = *at;
        skyline.Add(*at, sizes[index]);
    }
    return places;
}

}  // namespace AtlasGen
