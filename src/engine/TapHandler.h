#pragma once

namespace Engine {

// Implemented by components that react to a tap on their object (or on a
// raycast target below it that has no handler of its own).
class TapHandler {
public:
    virtual ~TapHandler() = default;
    // Whether the handler takes taps now; a handler that does not lets the
    // tap end there (it is not passed further up).
    virtual bool IsInteractable() const = 0;
    virtual void OnTap() = 0;
    // A finger (or the mouse button) went down on the handler (true) or
    // came up again (false). The tap, when there is one, arrives before
    // the release.
    virtual void OnPressChanged(bool /*pressed*/) {}
};

}  // namespace Engine
