#pragma once

#include "ui/UIWorld.h"

namespace OrvaneGame {

// The window system's world plus the player's state and the game itself.
// Main thread only.
class GameWorld {
public:
    GameWorld() = default;
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Puts the player's state and the game back to nothing; the scene must
    // already be empty.
    static void ResetState();

private:
    Orvane::UI::UIWorld mUI;
};

}  // namespace OrvaneGame
