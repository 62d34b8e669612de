#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "engine/Scheduler.h"
#include "engine/SubscriptionBag.h"

namespace Orvane::UI {
class HouseAdView;
}

namespace Brickfold::Scripts::Ads {

// The desktop's ad network: the game's own house ads. An ad is a
// full-screen window about the game (HouseAdView) with a countdown; when
// it runs out the reward is earned and a close button appears. It goes
// through the callbacks a mediation SDK makes: a load answers after
// LOAD_SECONDS (filled, or "no fill"), a shown ad is displayed and paid
// (revenue 0, network "house"), rewarded at the end of the countdown and
// hidden when closed; a tap on the card is a click. There is no pre-bid
// partner on the desktop: every bid request fails at once.
//
// Its behaviour comes from the build settings (BuildSettings::HOUSE_ADS_*):
// whether loads fill, how many loads fail first, whether showing fails,
// and the countdown's seconds. A build without an SDK key never starts.
class HouseAdNetwork : public AdNetwork {
public:
    static constexpr const char* NETWORK_NAME = "house";
    static constexpr const char* AD_FORMAT = "REWARDED";
    static constexpr const char* NO_FILL = "no fill";
    static constexpr double LOAD_SECONDS = 0.5;
    static constexpr int DEFAULT_COUNTDOWN_SECONDS = 5;
    static constexpr int MAX_COUNTDOWN_SECONDS = 60;

    // How the network behaves.
    struct Behaviour {
        bool fill = true;
        int loadFailuresFirst = 0;
        bool showFails = false;
        int countdownSeconds = DEFAULT_COUNTDOWN_SECONDS;
    };
    // The behaviour the build settings give.
    static Behaviour FromBuildSettings();

    explicit HouseAdNetwork(Behaviour behaviour = FromBuildSettings());
    ~HouseAdNetwork() override;

    void Initialize(const std::string& sdkKey, std::function<void()> initialised) override;
    void SetRewardedCallbacks(RewardedCallbacks callbacks) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                          std::any value) override;
    void InitializeBidder(const std::string& appId) override;
    void RequestBid(const BidRequest& request, BidSucceeded succeeded, BidFailed failed) override;

private:
    AdImpressionInfo Impression(const std::string& adUnitId) const;
    void StartCountdown();
    void Tick();
    void Close();
    // Runs work on a later frame, never inside the call that caused it;
    // dropped once the network is gone.
    void Later(double seconds, std::function<void()> work);

    Behaviour mBehaviour;
    RewardedCallbacks mCallbacks;
    int mLoadsFailed = 0;
    std::string mLoadedUnit;  // "" when no ad is loaded
    int mShownCount = 0;
    Orvane::UI::HouseAdView* mView = nullptr;
    AdImpressionInfo mShowing;
    int mSecondsLeft = 0;
    Engine::TimerHandle mCountdown;
    Engine::SubscriptionBag mViewTaps;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace Brickfold::Scripts::Ads
