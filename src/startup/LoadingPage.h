#pragma once

#include "content/BrickfoldConst.h"
#include "engine/Component.h"
#include "engine/Scheduler.h"

namespace Engine {
class GameObject;
}

namespace Brickfold::Scripts {

// The first thing on screen: the logo, whose shadow shrinks from 1.15 to
// 1 over half a second (ease-out-cubic) when the page starts, after which
// the facade is launched. The start-up reports its progress to the page
// (through LoadingPageMediator); on the first frame the progress has
// reached 1 the page sends "loading.completed", once.
//
// Template component "Brickfold.Scripts.LoadingPage" with the field
// "logoShadow" (the shadow object's path below the page). The page starts
// on its first frame, as a scene component does.
class LoadingPage : public Engine::Component {
public:
    static constexpr const char* COMPONENT_NAME = "Brickfold.Scripts.LoadingPage";
    static constexpr const char* PREFAB = BrickfoldConst::Res::PREFAB_LOADING_PAGE;
    static constexpr float SHADOW_START_SCALE = 1.15f;
    static constexpr float SHADOW_ANIM_SECONDS = 0.5f;
    static constexpr double LAUNCH_WAKE_SLACK_SECONDS = 0.0005;

    Engine::GameObject* logoShadow = nullptr;

    // Raises the page's progress to finalProgress; a lower value is ignored.
    void UpdateProgressValue(float finalProgress);
    float GetFinalProgressVal() const { return mFinalProgressVal; }
    bool IsProgressCompleted() const { return mProgressCompleted; }
    bool IsStarted() const { return mStarted; }

    // Registers the template component (idempotent).
    static bool RegisterComponent();

    bool WantsUpdate() const override { return true; }
    void Update(float deltaSeconds) override;

private:
    void Start();

    float mFinalProgressVal = 0;
    bool mProgressCompleted = false;
    bool mStarted = false;
    Engine::TimerHandle mLaunchWake;  // wakes the window's loop when the animation ends
};

}  // namespace Brickfold::Scripts
