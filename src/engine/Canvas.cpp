/*
 * Sizes the canvas object to the screen and converts points between pixels and world space.
 * SetScreenSize works out the scale factor that both conversions divide or multiply by, so it has
 * to run, directly or through OnEnable, before they fit the screen.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"

namespace Engine {

// Also sizes the object when SetScreenSize ran before the canvas had one.
void Canvas::OnEnable() { SetScreenSize(mScreenSize); }

void Canvas::SetScreenSize(Vec2 pixels) {
    // A zero or negative size has no usable logarithm, so the last good size and scale stay.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    mScreenSize = pixels;
    // Blend in log space so that halfway between width and height matching
    // treats a screen twice as wide and half as tall like the reference.
    const float logWidth = std::log2(pixels.x / referenceResolution.x);
    const float logHeight = std::log2(pixels.y / referenceResolution.y);
    // A 2160 x 1920 screen against 1080 x 1920 gives logs 1 and 0; a match of 0.5 blends them to
    // 0.5, a factor of about 1.41.
    mScaleFactor = std::exp2(Lerp(logWidth, logHeight, matchWidthOrHeight));
    if (GameObject* object = GetGameObject()) {
        RectTransform& rect = object->Rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = {pixels.x / mScaleFactor, pixels.y / mScaleFactor};
    }
}

Vec2 Canvas::ScreenToWorld(Vec2 pixel) const {
    const GameObject* object = GetGameObject();
    if (object == nullptr) return pixel;
    const Rect local = object->Rect().GetLocalRect();
    // Pixel y grows downwards and canvas y upwards, so y is measured from the top edge.
    const Vec2 canvasPoint{local.x + pixel.x / mScaleFactor, local.YMax() - pixel.y / mScaleFactor};
    return object->Rect().GetLocalToWorld().Apply(canvasPoint);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    const GameObject* object = GetGameObject();
    if (object == nullptr) return world;
    const Vec2 canvasPoint = object->Rect().GetLocalToWorld().Inverse().Apply(world);
    const Rect local = object->Rect().GetLocalRect();
    return {(canvasPoint.x - local.x) * mScaleFactor, (local.YMax() - canvasPoint.y) * mScaleFactor};
}

}  // namespace Engine
