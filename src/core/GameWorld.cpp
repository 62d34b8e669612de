#include "core/GameWorld.h"

#include "core/GameManager.h"
#include "engine/Scene.h"
#include "player/PlayerWorld.h"

namespace OrvaneGame {

GameWorld::~GameWorld() {
    Engine::Scene::Current().Clear();
    ResetState();
}

void GameWorld::ResetState() {
    // The player's reset forgets its running-game source; the game's own
    // reset registers itself as that source again, so it comes last.
    PlayerWorld::ResetState();
    GameManager::Instance().ResetForTests();
}

}  // namespace OrvaneGame
