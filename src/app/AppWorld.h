#pragma once

#include "engine/World.h"

namespace Orvane {

// An engine world together with what the application frame keeps beside
// the scene: the scene singletons' quit state, the pooled resources, the
// facade's registrations and the event bus. As it ends, the scene goes
// first (its objects may still call into the frame), then the frame's
// state, then the engine world.
//
// The worlds of the layers above hold this one and put their own state
// back before it. Main thread only.
class AppWorld {
public:
    AppWorld() = default;
    ~AppWorld();
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    Engine::World& GetEngine() { return mEngine; }

    // Puts the frame's own state back to nothing, in order; the scene
    // must already be empty.
    static void ResetState();

private:
    Engine::World mEngine;
};

}  // namespace Orvane
