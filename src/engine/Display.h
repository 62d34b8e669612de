#pragma once

#include "engine/Math.h"

namespace Engine {

// What the game tells the screen backend beyond the scene itself: the
// colour behind the game area (also the bars around it on a screen of
// another shape) and a request to draw again when something changed that
// no input, timer or tween announced. Main thread only.
class Display {
public:
    Display() = delete;

    static void SetBackgroundColor(const Color& color);
    static Color GetBackgroundColor();

    static void RequestRedraw();
    // Answers whether a redraw was requested since the last call, and clears it.
    static bool ConsumeRedrawRequest();
};

}  // namespace Engine
