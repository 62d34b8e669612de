#include "app/AppWorld.h"

#include "app/EventManager.h"
#include "app/GameFacade.h"
#include "app/MonoSingletonBase.h"
#include "app/ResPool.h"
#include "engine/Scene.h"

namespace Orvane {

AppWorld::~AppWorld() {
    Engine::Scene::Current().Clear();
    ResetState();
}

void AppWorld::ResetState() {
    // The scene singletons lived on the objects already destroyed.
    MonoSingletonBase::ResetForTests();
    Brickfold::Pool::ResPool::Clear();
    Brickfold::Scripts::GameFacade::ResetForTests();
    EventManager::ResetForTests();
}

}  // namespace Orvane
