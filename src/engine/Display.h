#pragma once

#include "engine/Math.h"

namespace Engine {

// What the current world has told the screen so far.
struct DisplayState {
    Color background = Color::Black();
    bool redrawRequested = false;
};

// What the game tells the screen backend beyond the scene itself: the
// colour behind the game area (also the bars around it on a screen of
// another shape) and a request to draw again when something changed that
// no input, timer or tween announced. Held by the current world. Main
// thread only.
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
