#include "startup/LoadingPage.h"

#include <string>

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/TemplateRegistry.h"
#include "engine/TweenShortcuts.h"
#include "startup/GameFacadeController.h"

namespace Brickfold::Scripts {
namespace {

// The shadow's path, kept until the page starts: the template builds the
// children after the component.
class PendingShadowPath : public Engine::Component {
public:
    explicit PendingShadowPath(std::string path) : path(std::move(path)) {}
    std::string path;
};

void CheckFields(const Engine::JsonFields& fields) { fields.RejectUnknownKeys({"type", "logoShadow"}); }

void AddFromTemplate(Engine::GameObject& object, const Engine::JsonFields& fields) {
    CheckFields(fields);
    object.AddComponent<LoadingPage>();
    const std::string shadow = fields.GetString("logoShadow");
    if (!shadow.empty()) object.AddComponent<PendingShadowPath>(shadow);
}

}  // namespace

bool LoadingPage::RegisterComponent() {
    if (!Engine::TemplateRegistry::IsRegistered(COMPONENT_NAME))
        Engine::TemplateRegistry::RegisterComponent(COMPONENT_NAME, &AddFromTemplate, &CheckFields);
    return true;
}

void LoadingPage::UpdateProgressValue(float finalProgress) {
    if (finalProgress >= mFinalProgressVal) mFinalProgressVal = finalProgress;
}

void LoadingPage::Update(float) {
    if (!mStarted) Start();
    if (!mProgressCompleted && mFinalProgressVal >= 1.0f) {
        mProgressCompleted = true;
        GameFacade::Instance().SendNotification(NotiName::LOADING_COMPLETED);
    }
}

void LoadingPage::Start() {
    mStarted = true;
    Engine::GameObject* self = GetGameObject();
    if (logoShadow == nullptr && self != nullptr)
        if (const auto* pending = self->GetComponent<PendingShadowPath>()) logoShadow = self->Find(pending->path);
    if (logoShadow == nullptr) {
        // Without its animation the page still has to launch the game.
        Orvane::OrvaneLog::LogWarning("LoadingPage: no logo shadow");
        GameFacadeController::Launch(*this);
        return;
    }
    logoShadow->Rect().localScale = {SHADOW_START_SCALE, SHADOW_START_SCALE, 1};
    Engine::TweenShortcuts::Scale(logoShadow, Engine::Vec3{1, 1, 1}, SHADOW_ANIM_SECONDS)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([this] {
            mLaunchWake.Cancel();
            GameFacadeController::Launch(*this);
        });
    // The launch starts when the animation ends, not at the next frame's
    // time after it: the window's loop wakes for this timer. The tween moves
    // by frame times rounded to float, hence the slack.
    mLaunchWake = Engine::Scheduler::Main().OnTime(SHADOW_ANIM_SECONDS + LAUNCH_WAKE_SLACK_SECONDS, [] {}, self);
}

}  // namespace Brickfold::Scripts
