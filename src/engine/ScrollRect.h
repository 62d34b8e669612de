#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/DragHandler.h"
#include "engine/Math.h"
#include "engine/Subject.h"
#include "engine/Unit.h"

namespace Engine {

class GameObject;

// A viewport (this object) over a larger content object. Scrolling moves
// the content inside the viewport's rectangle and is clamped so no gap
// opens at either end. The normalized position runs from 0 (start: left or
// top) to 1 (end: right or bottom) on each axis.
//
// A drag that starts on the viewport or anything inside it (unless
// something nearer takes the drag) moves the content with the finger.
class ScrollRect : public CloneableComponent<ScrollRect>, public DragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    // Path of the content object, relative to this object.
    std::string contentPath = "content";

    GameObject* GetContent() const;

    // Moves the content by a drag of delta (in the viewport's units).
    void ScrollBy(Vec2 delta);
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Subject<Vec2>& OnValueChanged() { return mOnValueChanged; }
    // A finger took hold of the content, and let it go again.
    Subject<Unit>& OnBeginDragged() { return mOnBeginDragged; }
    Subject<Unit>& OnEndDragged() { return mOnEndDragged; }
    bool IsDragged() const { return mDragged; }

    bool IsDraggable() const override { return horizontal || vertical; }
    void OnBeginDrag(Vec2 position) override;
    void OnDrag(const PointerDrag& drag) override;
    void OnEndDrag(Vec2 position) override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : CloneableComponent(other), horizontal(other.horizontal), vertical(other.vertical),
          contentPath(other.contentPath) {}

private:
    // How far the content can move on each axis (never negative).
    Vec2 Slack() const;
    // The content's offset from its start position.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    Subject<Vec2> mOnValueChanged;
    Subject<Unit> mOnBeginDragged;
    Subject<Unit> mOnEndDragged;
    bool mDragged = false;
};

}  // namespace Engine
