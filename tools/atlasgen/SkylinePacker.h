#pragma once

#include <optional>
#include <vector>

namespace AtlasGen {

// Places rectangles on one page, tallest first, each as high up as it
// goes on the skyline of those already placed (the leftmost of equal
// places). Unlike plain shelves this fills the room beside a tall sprite
// with shorter ones. The packing is tried on power-of-two pages, smallest
// (by area, then the squarer one) first; the first that holds everything
// is then cropped to the rectangles' extent.
class SkylinePacker {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Placement {
        int x = 0;
        int y = 0;
    };
    struct Result {
        Size page;
        std::vector<Placement> places;  // in the order of the sizes given
    };

    // Nothing when the rectangles do not fit in maxPageSize x maxPageSize.
    static std::optional<Result> Pack(const std::vector<Size>& sizes, int maxPageSize);

private:
    static std::optional<std::vector<Placement>> TryPage(const std::vector<Size>& sizes, const std::vector<size_t>& order,
                                                         Size page);
};

}  // namespace AtlasGen
