#pragma once

#include "ads/AdsAnalytics.h"

namespace Brickfold::Scripts::Ads {

// The ad reports as the game sends them: the log manager's operations
// through GameLogManager, the impression and total-revenue events straight
// to the event service (FirebaseManager) and the revenue records to the
// attribution service (AdjustManager). AdsAnalytics uses it unless a test
// installs another.
class GameLogAdsAnalytics : public AdsAnalytics {
public:
    void SendAdShowRVLog(const std::string& pos) override;
    void SendAdClickRVLog(const std::string& pos) override;
    void SendNoAdsLoadLog(const std::string& eventKey, const std::string& pos) override;
    void SendRvDisplayedEvent(const std::string& pos, const std::string& networkName,
                              const std::string& creativeId) override;
    void SendRvReceiveRewardEvent(const std::string& pos, const std::string& networkName,
                                  const std::string& creativeId) override;
    void SendRvWatchedLog() override;
    void LogEvent(const std::string& name, const std::vector<Param>& params) override;
    void TrackAdRevenue(const AdRevenue& record) override;
};

}  // namespace Brickfold::Scripts::Ads
