#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Brickfold::Scripts {

// How readable the texts on screen are: each text's colour against what is
// drawn behind its letters, as the contrast ratio of the two relative
// luminances (the WCAG formula, 1:1 to 21:1).
//
// The screen is drawn twice at the reference size, once as it is and once
// with the texts under the root made transparent; the pixels that differ
// are a text's letters (and their outline), and the second picture holds
// what lies behind them. Each letter pixel's ratio is that of the text's
// colour (laid over the background by its alpha) against the background;
// a text's ratio is the one that nine tenths of its letter pixels reach,
// so that a text half over a light and half over a dark ground counts as
// the worse half. A text that draws nothing (covered, off screen, empty or
// transparent) is not read.
class ContrastCheck {
public:
    // Needed ratios: 4.5:1, and 3:1 for large text: 14 pt bold or 18 pt,
    // at 3 reference pixels to a CSS pixel (a 1080-pixel-wide phone of
    // 360 dp), that is 56 and 72 reference pixels.
    static constexpr float NORMAL_RATIO = 4.5f;
    static constexpr float LARGE_RATIO = 3.0f;
    static constexpr float LARGE_BOLD_PIXELS = 56;
    static constexpr float LARGE_PIXELS = 72;

    struct Reading {
        std::string path;  // rootPath, then the object names below the root
        std::string text;
        float ratio = 0;
        float needed = 0;
        Engine::Color color;   // as drawn over the most common background
        Engine::Color behind;  // the most common background of its letters
    };

    // The relative luminance of an sRGB colour, 0 (black) to 1 (white).
    static float RelativeLuminance(const Engine::Color& color);
    // (lighter + 0.05) / (darker + 0.05).
    static float Ratio(const Engine::Color& a, const Engine::Color& b);

    // Every readable text at or below root, in hierarchy order; empty with
    // the reason in error when the screen cannot be drawn.
    static std::vector<Reading> Measure(Engine::GameObject& root, const std::string& rootPath, std::string* error);
};

}  // namespace Brickfold::Scripts
