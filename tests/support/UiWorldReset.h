#pragma once

// A fresh world for window tests: the scene reset, then the input of the
// last frame, the cached assets and pooled objects, the window system's
// event subscriptions and window paths, and the facade's registrations all
// dropped. Uses the engine, the application frame and the UI layer only.

#include "app/GameFacade.h"
#include "app/ResPool.h"
#include "engine/AssetStore.h"
#include "engine/Input.h"
#include "support/WorldReset.h"
#include "ui/UIHelper.h"
#include "ui/UISystemEvent.h"

namespace TestSupport {

inline void ResetUiWorld() {
    ResetSceneWorld();
    Engine::Input::Main().EndFrame();
    Engine::AssetStore::Main().ClearCache();
    Brickfold::Pool::ResPool::Clear();
    Orvane::UI::UISystemEvent::Clear();
    Orvane::UI::UIHelper::Clear();
    Brickfold::Scripts::GameFacade::ResetForTests();
}

}  // namespace TestSupport
