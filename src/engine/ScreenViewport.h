#pragma once

#include <optional>

#include "engine/Math.h"

namespace Engine {

class Canvas;

// A rectangle of output pixels: x, y is the top-left corner, y grows down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const PixelRect&) const = default;
};

// Where the game's picture goes on an output and how canvas pixels map to
// it, for drawing and for turning a tap back into a world point.
class ScreenViewport {
public:
    ScreenViewport() = delete;

    // The game area of an output of the given size. An output wider than
    // the reference shape shows the reference shape centred, with bars at
    // the sides; a narrower (taller) one is used whole, and the canvas
    // grows taller to fill it.
    static PixelRect Fit(Vec2 output, Vec2 reference);

    // Maps the canvas's screen (its GetScreenSize in pixels) into the
    // viewport: scaled uniformly to fit and centred.
    static Affine2D CanvasScreenToOutput(const Canvas& canvas, const PixelRect& viewport);
    // Maps world points to output pixels through the canvas.
    static Affine2D WorldToOutput(const Canvas& canvas, const PixelRect& viewport);
    // Output pixels per canvas unit.
    static float OutputScale(const Canvas& canvas, const PixelRect& viewport);

    // The canvas on the last active root that has one: what a tap lands on.
    static const Canvas* TopCanvas();
    // The world point under an output pixel, or nothing when there is no
    // canvas or the pixel lies outside the viewport (on a bar).
    static std::optional<Vec2> OutputToWorld(Vec2 pixel, const PixelRect& viewport);
};

}  // namespace Engine
