#pragma once

#include "engine/Math.h"

namespace Engine {

// A drag as a handler sees it, in world units: where the finger is now and
// how far it moved since the last report (from the press point for the first).
struct PointerDrag {
    Vec2 position;
    Vec2 delta;
};

// Implemented by components that follow a finger (or the held mouse button)
// once it has moved beyond the drag slop from where it went down on their
// object or on anything below it. The press that becomes a drag gives no tap.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Whether the handler takes drags now; one that does not lets the search
    // go on to its ancestors.
    virtual bool IsDraggable() const { return true; }
    // position: where the finger went down.
    virtual void OnBeginDrag(Vec2 /*position*/) {}
    virtual void OnDrag(const PointerDrag& drag) = 0;
    // position: where the finger came up (or the last point it reached when
    // the drag was cut short).
    virtual void OnEndDrag(Vec2 /*position*/) {}
};

}  // namespace Engine
