#pragma once

#include "engine/Math.h"

namespace Engine {

// Tells a tap from a drag: a press becomes a drag once the pointer has
// moved further than the slop from where it went down, and stays one until
// it is released. Positions and the slop share one unit.
class DragGesture {
public:
    explicit DragGesture(float slop = 0) : mSlop(slop) {}

    void SetSlop(float slop) { mSlop = slop; }
    float GetSlop() const { return mSlop; }

    void Press(Vec2 position);
    // Answers true for the move that turns the press into a drag (only that one).
    bool Move(Vec2 position);
    // Ends the press; answers whether it was a tap (it never became a drag).
    bool Release();

    bool IsDown() const { return mDown; }
    bool IsDragging() const { return mDragging; }
    Vec2 GetPressPosition() const { return mPressPosition; }

private:
    float mSlop;
    bool mDown = false;
    bool mDragging = false;
    Vec2 mPressPosition;
};

}  // namespace Engine
