#pragma once

#include "app/AppWorld.h"

namespace OrvaneGame {

// The application frame's world plus the player's saved state held in
// memory (the saved games and the running-game source). Main thread only.
class PlayerWorld {
public:
    PlayerWorld() = default;
    ~PlayerWorld();
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    // Puts the player's state back to nothing; the scene must already be
    // empty.
    static void ResetState();

private:
    Orvane::AppWorld mApp;
};

}  // namespace OrvaneGame
