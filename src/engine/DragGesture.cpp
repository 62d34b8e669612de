#include "engine/DragGesture.h"

namespace Engine {

void DragGesture::Press(Vec2 position) {
    mDown = true;
    mDragging = false;
    mPressPosition = position;
}

bool DragGesture::Move(Vec2 position) {
    if (!mDown || mDragging) return false;
    const float dx = position.x - mPressPosition.x;
    const float dy = position.y - mPressPosition.y;
    // Squared, so that a move of exactly the slop is still part of a tap.
    mDragging = dx * dx + dy * dy > mSlop * mSlop;
    return mDragging;
}

bool DragGesture::Release() {
    const bool tap = mDown && !mDragging;
    mDown = false;
    mDragging = false;
    return tap;
}

}  // namespace Engine
