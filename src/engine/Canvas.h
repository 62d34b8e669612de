#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// The root of a user interface: it sizes its object to the reference
// resolution scaled to the screen (matching the width, the height or a mix
// of both) and maps screen pixels to the root's space.
class Canvas : public CloneableComponent<Canvas> {
public:
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height; values between blend the two.
    float matchWidthOrHeight = 0;

    // Screen size in pixels; resizes the canvas object.
    void SetScreenSize(Vec2 pixels);
    Vec2 GetScreenSize() const { return mScreenSize; }
    // Screen pixels per canvas unit.
    float GetScaleFactor() const { return mScaleFactor; }

    // A point in screen pixels (origin top-left, y down) in world space.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    // A world point in screen pixels (origin top-left, y down).
    Vec2 WorldToScreen(Vec2 world) const;

    void OnEnable() override;

private:
    Vec2 mScreenSize{1080, 1920};
    float mScaleFactor = 1;
};

}  // namespace Engine
