#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdImpressionInfo.h"

namespace Brickfold::Scripts::Ads {

// Where the rewarded-ad code reports what happened: the analytics calls of
// the game's log manager and the two revenue reports that go straight to
// the analytics services. The reports go to the game's analytics
// (GameLogAdsAnalytics) unless another implementation is installed, as a
// test does to read them.
class AdsAnalytics {
public:
    // One parameter of a direct event: a text or a floating-point value.
    struct Param {
        std::string name;
        std::variant<std::string, double> value;
    };
    // An ad revenue record for the attribution service.
    struct AdRevenue {
        std::string source;  // the mediation platform, as the service names it
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::string placement;
    };

    virtual ~AdsAnalytics() = default;

    // The log manager's operations.
    virtual void SendAdShowRVLog(const std::string& /*pos*/) {}
    virtual void SendAdClickRVLog(const std::string& /*pos*/) {}
    virtual void SendNoAdsLoadLog(const std::string& /*eventKey*/, const std::string& /*pos*/) {}
    virtual void SendRvDisplayedEvent(const std::string& /*pos*/, const std::string& /*networkName*/,
                                      const std::string& /*creativeId*/) {}
    virtual void SendRvReceiveRewardEvent(const std::string& /*pos*/, const std::string& /*networkName*/,
                                          const std::string& /*creativeId*/) {}
    virtual void SendRvWatchedLog() {}

    // Straight to the event service, parameters in their order.
    virtual void LogEvent(const std::string& /*name*/, const std::vector<Param>& /*params*/) {}
    // Straight to the attribution service.
    virtual void TrackAdRevenue(const AdRevenue& /*record*/) {}

    // The installed reports (the game's analytics when none is installed).
    static AdsAnalytics& Current();
    // Installs reports; null goes back to the game's analytics.
    static void Install(std::unique_ptr<AdsAnalytics> analytics);
};

}  // namespace Brickfold::Scripts::Ads
