/*
 * Works out where the picture sits on an output and builds the maps between world points and
 * output pixels. Fit gives the viewport that the other methods take. World points go through the
 * canvas to its screen and from there into the viewport, and OutputToWorld inverts that whole
 * chain for the top canvas.
 */
#include "engine/ScreenViewport.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

PixelRect ScreenViewport::Fit(Vec2 output, Vec2 reference) {
    if (output.x <= 0 || output.y <= 0 || reference.x <= 0 || reference.y <= 0) return {0, 0, output.x, output.y};
    if (output.y / output.x >= reference.y / reference.x) return {0, 0, output.x, output.y};
    // For a 1920 by 1080 output and a 1080 by 1920 reference, the width is 607.5 rounded to 608,
    // and the left edge is (1920 - 608) / 2 = 656.
    const float width = std::round(output.y * reference.x / reference.y);
    return {std::floor((output.x - width) / 2), 0, width, output.y};
}

Affine2D ScreenViewport::CanvasScreenToOutput(const Canvas& canvas, const PixelRect& viewport) {
    const Vec2 screen = canvas.GetScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return Affine2D::Translate({viewport.x, viewport.y});
    // The smaller ratio keeps the whole screen visible: 1080 by 1920 in a 540 by 1200 viewport
    // scales by 0.5 and leaves 120 pixels above and below.
    const float scale = std::min(viewport.width / screen.x, viewport.height / screen.y);
    const Vec2 offset{viewport.x + (viewport.width - screen.x * scale) / 2,
                      viewport.y + (viewport.height - screen.y * scale) / 2};
    return Affine2D::Translate(offset) * Affine2D::Scale({scale, scale});
}

Affine2D ScreenViewport::WorldToOutput(const Canvas& canvas, const PixelRect& viewport) {
    // WorldToScreen is affine: three points give the whole map.
    const Vec2 origin = canvas.WorldToScreen({0, 0});
    const Vec2 xAxis = canvas.WorldToScreen({1, 0}) - origin;
    const Vec2 yAxis = canvas.WorldToScreen({0, 1}) - origin;
    const Affine2D worldToScreen{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    return CanvasScreenToOutput(canvas, viewport) * worldToScreen;
}

float ScreenViewport::OutputScale(const Canvas& canvas, const PixelRect& viewport) {
    const Affine2D map = CanvasScreenToOutput(canvas, viewport);
    // The map scales both axes alike and does not rotate, so its first coefficient is the scale.
    return canvas.GetScaleFactor() * map.a;
}

const Canvas* ScreenViewport::TopCanvas() {
    const Canvas* top = nullptr;
    Scene::Current().ForEachRoot([&](const GameObject& root) {
        if (!root.IsActiveInHierarchy()) return;
        // Each match replaces the one before, so the last root wins.
        if (const Canvas* canvas = root.GetComponent<Canvas>()) top = canvas;
    });
    return top;
}

std::optional<Vec2> ScreenViewport::OutputToWorld(Vec2 pixel, const PixelRect& viewport) {
    const Canvas* canvas = TopCanvas();
    if (canvas == nullptr || !viewport.Contains(pixel)) return std::nullopt;
    return WorldToOutput(*canvas, viewport).Inverse().Apply(pixel);
}

}  // namespace Engine
