/*
 * Passes app events to an Engine::AnalyticsService once it has reported itself available, and
 * queues them in saveEventData before that. Init and each later resume both go through
 * InitOrActivate, which starts the service or, when it is already up, activates it. A start that
 * fails only clears mStarting, so the next resume tries again.
 */
#include "services/FacebookManager.h"

#include <utility>

#include "app/GlobalInfo.h"
#include "content/BuildSettings.h"
#include "engine/Application.h"
#include "engine/DesktopAnalyticsService.h"

namespace Brickfold::Scripts::Services {

FacebookManager::FacebookManager() { ResetForTests(); }

void FacebookManager::ResetForTests() {
    mResume.Dispose();
    mService = std::make_shared<Engine::DesktopAnalyticsService>("facebook", nullptr);
    mInitialized = false;
    mStarting = false;
    saveEventData.clear();
}

void FacebookManager::SetService(std::shared_ptr<Engine::AnalyticsService> service) { mService = std::move(service); }

void FacebookManager::Init() {
    mResume.Dispose();
    mResume = Engine::Application::Main().OnResume().Subscribe([this](const Engine::Unit&) { InitOrActivate(); });
    InitOrActivate();
}

void FacebookManager::InitOrActivate() {
    if (mInitialized) {
        Activate();
        return;
    }
    // mStarting keeps a resume that arrives before the service has answered from starting it a
    // second time.
    if (mStarting || !mService) return;
    Engine::AnalyticsSetup setup;
    setup.appKey = BuildSettings::Main().Get(BuildSettings::FACEBOOK_APP_ID);
    setup.production = GlobalInfo::production;
    if (setup.appKey.empty()) return;
    // Set before Start, because a callback that runs inside the call must be able to clear it.
    mStarting = true;
    mService->Start(setup, [this](bool available) {
        mStarting = false;
        if (!available) return;
        mInitialized = true;
        Activate();
    });
}

void FacebookManager::Activate() {
    if (!mService) return;
    mService->LogEvent({ACTIVATE_APP_EVENT, "", {}, 0});
    // mInitialized is already true here, so FBLogEvent sends these events instead of queueing them
    // again.
    std::vector<FacebookEventData> held = std::exchange(saveEventData, {});
    for (FacebookEventData& event : held) FBLogEvent(event.eventKey, event.valueToSum, std::move(event.param));
}

void FacebookManager::FBLogEvent(const std::string& eventKey, float valueToSum,
                                 std::optional<Engine::AnalyticsParameters> param) {
    if (!mInitialized) {
        saveEventData.push_back({eventKey, valueToSum, std::move(param)});
        return;
    }
    if (eventKey.empty() || !mService) return;
    mService->LogEvent({eventKey, "", param.value_or(Engine::AnalyticsParameters{}), valueToSum});
}

}  // namespace Brickfold::Scripts::Services
