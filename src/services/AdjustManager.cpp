/*
 * Passes milestone events and ad revenue to an attribution service, keeping them in a queue until
 * that service has reported itself available. TrackEvent and TrackAdRevenue both build an event
 * and hand it to SendOrHold, where mStarted decides between Send and mHeld. Init starts the
 * service, and its answer sets mStarted and empties the queue in the order of arrival.
 */
#include "services/AdjustManager.h"

#include <string>
#include <utility>

#include "app/GlobalInfo.h"
#include "content/BuildSettings.h"
#include "engine/DesktopAnalyticsService.h"
#include "player/UserProxy.h"

namespace Brickfold::Scripts::Services {

AdjustManager::AdjustManager() { ResetForTests(); }

void AdjustManager::ResetForTests() {
    mService = std::make_shared<Engine::DesktopAnalyticsService>("adjust", nullptr);
    mStarted = false;
    mHeld.clear();
}

// Install the service before Init: mStarted is left as it is, so one set after a successful start
// receives events without its own Start.
void AdjustManager::SetService(std::shared_ptr<Engine::AnalyticsService> service) { mService = std::move(service); }

void AdjustManager::Init() {
    if (!mService || mStarted) return;
    const BuildSettings& settings = BuildSettings::Main();
    Engine::AnalyticsSetup setup;
    setup.appKey = settings.Get(BuildSettings::ADJUST_APP_TOKEN);
    setup.appSecret = settings.Get(BuildSettings::ADJUST_APP_SECRET);
    setup.production = GlobalInfo::production;
    if (setup.appKey.empty()) return;
    mService->Start(setup, [this](bool available) {
        // A refusal leaves mStarted false and the queue intact, so a later Init can try again.
        if (!available) return;
        mStarted = true;
        std::vector<Engine::AnalyticsEvent> held = std::exchange(mHeld, {});
        for (const Engine::AnalyticsEvent& event : held) Send(event);
    });
}

Engine::AnalyticsParameters AdjustManager::CallbackParameters() {
    const Proxies::UserProxy* proxy = GetUserProxy();
    return {
        {"userID", proxy != nullptr ? proxy->GetUserId() : std::string()},
        {"registerTime", std::to_string(proxy != nullptr ? proxy->GetRegTimeStamp() : 0)},
        {"version", std::string(GlobalInfo::versionName)},
    };
}

void AdjustManager::TrackEvent(const std::string& eventKey) {
    const std::string key = BuildSettings::ADJUST_EVENT_TOKEN_PREFIX + eventKey;
    const BuildSettings& settings = BuildSettings::Main();
    if (!settings.Has(key)) return;
    std::string token = settings.Get(key);
    if (token.empty()) return;
    // The callback parameters are read here, so a held event keeps the player id and registration
    // time of the moment it was tracked.
    SendOrHold({eventKey, std::move(token), CallbackParameters(), 0});
}

// Needs no token from the build settings, so the second field stays empty.
void AdjustManager::TrackAdRevenue(const AdRevenue& adRevenue) {
    SendOrHold({AD_REVENUE_EVENT,
                "",
                {{"source", adRevenue.source},
                 {"revenue", adRevenue.revenue},
                 {"currency", adRevenue.currency},
                 {"network", adRevenue.network},
                 {"unit", adRevenue.unit},
                 {"placement", adRevenue.placement}},
                0});
}

void AdjustManager::SendOrHold(Engine::AnalyticsEvent event) {
    if (mStarted)
        Send(event);
    else
        mHeld.push_back(std::move(event));
}

void AdjustManager::Send(const Engine::AnalyticsEvent& event) {
    if (mService) mService->LogEvent(event);
}

}  // namespace Brickfold::Scripts::Services
