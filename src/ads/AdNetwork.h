#pragma once

#include <any>
#include <functional>
#include <string>

#include "ads/AdImpressionInfo.h"

namespace Brickfold::Scripts::Ads {

// What the game needs from an ad mediation SDK with rewarded video, and
// from the pre-bid partner that bids for the first load of a run. On a
// phone it wraps the SDKs; on the desktop it is HouseAdNetwork. Callbacks
// may come on any thread and at any later time, never from inside the call
// that caused them.
class AdNetwork {
public:
    // The rewarded format's callbacks, registered once the SDK is ready.
    struct RewardedCallbacks {
        std::function<void(const std::string& adUnitId)> loaded;
        std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
        std::function<void(const std::string& error, const AdImpressionInfo&)> displayFailed;
        std::function<void(const AdImpressionInfo&)> displayed;
        std::function<void(const AdImpressionInfo&)> clicked;
        std::function<void(const AdImpressionInfo&)> hidden;
        std::function<void(const AdImpressionInfo&)> rewardReceived;
        std::function<void(const AdImpressionInfo&)> revenuePaid;
    };

    // A pre-bid request for a video slot of width x height (pixels), bid on
    // behalf of the named mediation network.
    struct BidRequest {
        int width = 0;
        int height = 0;
        std::string slotId;
        std::string adNetwork;
    };
    using BidSucceeded = std::function<void(const std::any& bidResponse)>;
    using BidFailed = std::function<void(const std::string& message, const std::any& error)>;

    // The keys under which a bid's answer travels with the next load.
    static constexpr const char* BID_RESPONSE_KEY = "bid_response";
    static constexpr const char* BID_ERROR_KEY = "bid_error";

    virtual ~AdNetwork() = default;

    // Starts the SDK with its key; initialised runs once it is ready.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialised) = 0;
    virtual void SetRewardedCallbacks(RewardedCallbacks callbacks) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    // Puts the loaded ad of the unit on screen (no placement, no custom data).
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    // A value that travels with the unit's next load.
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  std::any value) = 0;

    // The pre-bid partner: started with its app id, then one request.
    virtual void InitializeBidder(const std::string& appId) = 0;
    virtual void RequestBid(const BidRequest& request, BidSucceeded succeeded, BidFailed failed) = 0;
};

}  // namespace Brickfold::Scripts::Ads
