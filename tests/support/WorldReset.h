#pragma once

// Puts the scene-level state back to nothing between tests: every object of
// the scene destroyed, the scene singletons forgotten with them, and no
// timer or tween left to fire on what is gone. Only the engine and the
// application frame are touched, so any test module can use it.

#include "app/MonoSingletonBase.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"

namespace TestSupport {

inline void ResetSceneWorld() {
    Engine::Scene::Current().Clear();
    // The scene singletons lived on the objects just destroyed.
    Orvane::MonoSingletonBase::ResetForTests();
    Engine::Scheduler::Main().Clear();
    Engine::TweenManager::Main().Clear();
}

}  // namespace TestSupport
