/*
 * Tears the player's world down: the scene empties first, then the saves reset, and mApp is
 * destroyed last.
 */
#include "player/PlayerWorld.h"

#include "engine/Scene.h"
#include "player/SaveManager.h"

namespace OrvaneGame {

PlayerWorld::~PlayerWorld() {
    Engine::Scene::Current().Clear();
    ResetState();
}

void PlayerWorld::ResetState() { SaveManager::Instance().ResetForTests(); }

}  // namespace OrvaneGame
