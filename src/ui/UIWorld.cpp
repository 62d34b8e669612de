#include "ui/UIWorld.h"

#include "engine/Scene.h"
#include "ui/UIHelper.h"
#include "ui/UISystemEvent.h"

namespace Orvane::UI {

UIWorld::~UIWorld() {
    Engine::Scene::Current().Clear();
    ResetState();
}

void UIWorld::ResetState() {
    UISystemEvent::Clear();
    UIHelper::Clear();
}

}  // namespace Orvane::UI
