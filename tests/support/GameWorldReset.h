#pragma once

// A fresh world for game tests: the window world reset, then the lifecycle
// subscriptions, the player's saved state and the game state dropped. Needs
// the player and core layers besides those of the window world.

#include "app/EventManager.h"
#include "core/GameManager.h"
#include "player/SaveManager.h"
#include "support/UiWorldReset.h"

namespace TestSupport {

// The game-side half alone, for worlds that reset more between the window
// layer and the game.
inline void ResetGameState() {
    Orvane::EventManager::ResetForTests();
    // The save manager's reset forgets its running-game source; the game's
    // own reset registers itself as that source again, so it must come last.
    OrvaneGame::SaveManager::Instance().ResetForTests();
    OrvaneGame::GameManager::Instance().ResetForTests();
}

inline void ResetGameWorld() {
    ResetUiWorld();
    ResetGameState();
}

}  // namespace TestSupport
