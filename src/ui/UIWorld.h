#pragma once

#include "app/AppWorld.h"

namespace Orvane::UI {

// The application frame's world plus the window system's own state: its
// event handlers, the window paths, the theme source and the motion source. Main thread only.
class UIWorld {
public:
    UIWorld() = default;
    ~UIWorld();
    UIWorld(const UIWorld&) = delete;
    UIWorld& operator=(const UIWorld&) = delete;

    // Puts the window system's state back to nothing; the scene must
    // already be empty.
    static void ResetState();

private:
    AppWorld mApp;
};

}  // namespace Orvane::UI
