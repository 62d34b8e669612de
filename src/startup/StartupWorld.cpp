/*
 * Ends a run by emptying the scene and then resetting the start-up's static state.
 */
#include "startup/StartupWorld.h"

#include "engine/Scene.h"
#include "startup/GameFacadeController.h"
#include "startup/InitEntry.h"
#include "startup/StartupFailure.h"

namespace Brickfold::Scripts {

StartupWorld::~StartupWorld() {
    // mGame is still alive here, since members are destroyed after this body.
    Engine::Scene::Current().Clear();
    ResetState();
}

void StartupWorld::ResetState() {
    GameFacadeController::ResetForTests();
    InitEntry::ResetForTests();
    StartupFailure::ResetState();
}

}  // namespace Brickfold::Scripts
