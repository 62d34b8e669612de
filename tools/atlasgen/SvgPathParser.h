#pragma once

#include <string_view>
#include <vector>

#include "atlasgen/SpriteDescription.h"

namespace AtlasGen {

// Reads the SVG path syntax of a "d" attribute: M, L, H, V, C, S, Q, T and Z,
// absolute (upper case) and relative (lower case), numbers separated by
// spaces or commas. Arcs are not read: draw them with circles or curves.
// Quadratic curves become cubic ones, so the result has four kinds of step.
class SvgPathParser {
public:
    // Throws std::invalid_argument naming the character position of the problem.
    static std::vector<PathStep> Parse(std::string_view data);
};

}  // namespace AtlasGen
