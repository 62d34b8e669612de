#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/AnalyticsService.h"

namespace Brickfold::Scripts::Services {

// The wrapper of the attribution service, which receives the milestone and
// once-only events by their tokens. Each event carries the callback
// parameters "userID", "registerTime" (decimal text) and "version", read
// when it is sent. Events tracked before Init has started the service wait
// for it, in order.
class AdjustManager : public Orvane::Singleton<AdjustManager> {
public:
    // Starts the service with the build's app token and secret, in the
    // production environment when the build is a production one.
    void Init() override;

    // Tracks the event called eventKey under its token of this store's
    // build (the build setting ADJUST_EVENT_TOKEN_PREFIX + eventKey); an
    // event without a token sends nothing.
    void TrackEvent(const std::string& eventKey);

    // One paid ad impression, as the ad wrapper reports it.
    struct AdRevenue {
        std::string source;  // the service's name for the mediation platform (a build setting)
        double revenue = 0;
        std::string currency = "USD";
        std::string network;
        std::string unit;
        std::string placement;
    };
    // The event the service receives for it.
    static constexpr const char* AD_REVENUE_EVENT = "ad_revenue";
    // Reports an ad revenue record (held, like events, until the service
    // has started).
    void TrackAdRevenue(const AdRevenue& adRevenue);

    void SetService(std::shared_ptr<Engine::AnalyticsService> service);
    void ResetForTests();

private:
    friend class Orvane::Singleton<AdjustManager>;
    AdjustManager();

    static Engine::AnalyticsParameters CallbackParameters();
    void SendOrHold(Engine::AnalyticsEvent event);
    void Send(const Engine::AnalyticsEvent& event);

    std::shared_ptr<Engine::AnalyticsService> mService;
    bool mStarted = false;
    std::vector<Engine::AnalyticsEvent> mHeld;
};

}  // namespace Brickfold::Scripts::Services
