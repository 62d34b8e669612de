#pragma once

#include "core/GameWorld.h"

namespace Brickfold::Scripts {

// The whole world of one run of the game: the game's world plus the
// start-up's own state (the lifecycle handlers and the game-logic entry).
// The window and the headless run make one; so does each start-up test.
// Main thread only.
class StartupWorld {
public:
    StartupWorld() = default;
    ~StartupWorld();
    StartupWorld(const StartupWorld&) = delete;
    StartupWorld& operator=(const StartupWorld&) = delete;

    // Puts the start-up's own state back to nothing; the scene must
    // already be empty.
    static void ResetState();

private:
    OrvaneGame::GameWorld mGame;
};

}  // namespace Brickfold::Scripts
