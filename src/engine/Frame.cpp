#include "engine/Frame.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"

namespace Engine {

void Frame::Step(double deltaSeconds) {
    // A file saved several times in the frame is written once, when the
    // saves move on to another file or the frame ends.
    SaveStore::HeldWrites heldWrites;
    Clock::Advance(deltaSeconds);
    Scheduler::Main().Tick(deltaSeconds);
    TweenManager::Main().Update(static_cast<float>(deltaSeconds));
    Scene::Current().Update(static_cast<float>(deltaSeconds));
    // What the tweens' and components' callbacks started goes on in this frame.
    Scheduler::Main().RunSoon();
    Input::Main().EndFrame();
    Scene::Current().CollectGarbage();
}

}  // namespace Engine
