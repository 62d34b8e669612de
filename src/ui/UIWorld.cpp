/*
 * Clears the scene before the window system's shared state, while the application world member
 * still exists.
 */
#include "ui/UIWorld.h"

#include "engine/Scene.h"
#include "ui/ReducedMotion.h"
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
    ReducedMotion::Clear();
}

}  // namespace Orvane::UI
