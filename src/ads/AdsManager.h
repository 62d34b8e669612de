#pragma once

#include <memory>
#include <string>

#include "ads/AdImpressionInfo.h"
#include "ads/AdNetwork.h"
#include "app/Singleton.h"
#include "engine/Subject.h"
#include "engine/Unit.h"

namespace Brickfold::Scripts::Ads {

// The game's only wrapper over the ad network: it starts the network, keeps
// one rewarded video loaded (a failed load is tried again after 2, 4, 8, 16,
// 32 and then every 64 seconds), shows it on request, turns the network's
// callbacks into its own events and reports every paid impression. It
// never decides when an ad may show and never grants a reward: that is
// GameAdsManager, which listens to the events.
//
// The first load of a run goes through the pre-bid partner first, with or
// without a bid. The identifiers are build settings.
//
// Until an ad network is installed (SetAdNetwork; the start-up installs the
// platform's) the wrapper behaves as a network that never finished starting:
// no ad is ever ready and nothing loads.
class AdsManager : public Orvane::Singleton<AdsManager> {
public:
    // The pre-bid request's video size.
    static constexpr int BID_WIDTH = 320;
    static constexpr int BID_HEIGHT = 480;
    // The mediation network's name in a pre-bid request.
    static constexpr const char* BID_AD_NETWORK = "mediation";
    // The longest retry back-off: 2^6 seconds.
    static constexpr int MAX_RETRY_EXPONENT = 6;
    static constexpr const char* REVENUE_CURRENCY = "USD";
    static constexpr const char* AD_IMPRESSION_EVENT = "ad_impression";

    // Seconds to wait before loading again after the n-th failure in a row
    // (n >= 1): 2^min(6, n).
    static double RetryDelaySeconds(int consecutiveFailures);

    // Installs the ad network and starts it with the build's identifiers,
    // as construction does on a phone. Replacing one (a test) starts afresh.
    void SetAdNetwork(std::unique_ptr<AdNetwork> network);
    bool HasAdNetwork() const { return mNetwork != nullptr; }
    // Drops the network and every state (tests).
    void ResetForTests();

    // Replaces the rewarded unit before ads are used.
    void InitAdUnits(const std::string& rewardedUnitId);
    // True when a rewarded ad is loaded; when none is, starts a load and
    // answers false.
    bool IsRewardedAdReady();
    // Puts the loaded rewarded ad on screen; nothing when none is ready.
    void ShowRewardedAd();
    // Starts one load (the first of a run through the pre-bid partner).
    void LoadRewardedAd();

    bool IsShowAdPausedGame() const { return isShowAdPausedGame; }
    void SetShowAdPausedGame() { isShowAdPausedGame = true; }
    void ResetShowAdPausedGame() { isShowAdPausedGame = false; }
    bool IsPlayingAd() const { return mIsPlayingAd; }
    bool IsAdSdkInited() const { return isAdSdkInited; }
    int GetRetryAttemptRewarded() const { return retryAttemptRewarded; }
    const std::string& GetRewardedAdUnitId() const { return rewardedAdUnitId; }

    Engine::Subject<Engine::Unit>& OnRewardedAdShowFailed() { return mOnRewardedAdShowFailed; }
    Engine::Subject<Engine::Unit>& OnRewardedAdClicked() { return mOnRewardedAdClicked; }
    Engine::Subject<AdImpressionInfo>& OnRewardedAdCompleted() { return mOnRewardedAdCompleted; }
    Engine::Subject<AdImpressionInfo>& OnRewardedAdDisplayed() { return mOnRewardedAdDisplayed; }
    Engine::Subject<Engine::Unit>& OnRewardedAdClosed() { return mOnRewardedAdClosed; }
    Engine::Subject<double>& OnAllAdRevenuePaidCallback() { return mOnAllAdRevenuePaidCallback; }

private:
    friend class Orvane::Singleton<AdsManager>;
    AdsManager() = default;

    void Start();
    void OnSdkInitialized();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdDisplayFailed();
    void OnRewardedAdHidden();
    void OnRewardedAdRevenuePaid(const AdImpressionInfo& info);
    void LoadFromNetwork();

    std::string rewardedAdUnitId;
    std::string bidderAppId;
    std::string bidderRewardSlotId;
    bool isShowAdPausedGame = false;
    bool isAdSdkInited = false;
    int retryAttemptRewarded = 0;
    Engine::Subject<Engine::Unit> mOnRewardedAdShowFailed;
    Engine::Subject<Engine::Unit> mOnRewardedAdClicked;
    Engine::Subject<AdImpressionInfo> mOnRewardedAdCompleted;
    Engine::Subject<AdImpressionInfo> mOnRewardedAdDisplayed;
    Engine::Subject<Engine::Unit> mOnRewardedAdClosed;
    Engine::Subject<double> mOnAllAdRevenuePaidCallback;
    bool mIsPlayingAd = false;
    bool mIsRewardFirstLoad = true;

    std::unique_ptr<AdNetwork> mNetwork;
    // Callbacks and retry timers of an earlier network carry an older
    // generation and are dropped.
    int mGeneration = 0;
};

}  // namespace Brickfold::Scripts::Ads
