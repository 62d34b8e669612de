/*
 * Runs the rewarded-ad cycle: SetAdNetwork starts a network, its ready callback registers the
 * handlers and asks for the first load, and an ad that closes, fails to show or fails to load
 * leads to another load. The first load goes through a bid request, later ones straight to the
 * network. Network callbacks, bid answers and retry timers capture mGeneration and do nothing once
 * it has moved on, so a late answer for a replaced network can't change the state of the new one.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsAnalytics.h"
#include "app/LogManager.h"
#include "content/BuildSettings.h"
#include "engine/Scheduler.h"

namespace Brickfold::Scripts::Ads {

using Orvane::LogManager;

// ldexp(1.0, n) is 2^n, with n held between 0 and MAX_RETRY_EXPONENT: 1 failure gives 2 seconds, 3
// give 8, and 6 or more give 64.
double AdsManager::RetryDelaySeconds(int consecutiveFailures) {
    return std::ldexp(1.0, std::clamp(consecutiveFailures, 0, MAX_RETRY_EXPONENT));
}

void AdsManager::SetAdNetwork(std::unique_ptr<AdNetwork> network) {
    // Resetting first moves the generation on before Start captures it. With a null network
    // nothing starts: isAdSdkInited stays false, which keeps the ready, show and load calls away
    // from mNetwork.
    ResetForTests();
    mNetwork = std::move(network);
    if (mNetwork != nullptr) Start();
}

void AdsManager::ResetForTests() {
    // Counted up and never set back to 0, since a repeated number would let old callbacks pass the
    // check. The event subjects are left alone, so their subscribers carry over to the next
    // network.
    ++mGeneration;
    mNetwork.reset();
    rewardedAdUnitId.clear();
    bidderAppId.clear();
    bidderRewardSlotId.clear();
    isShowAdPausedGame = false;
    isAdSdkInited = false;
    retryAttemptRewarded = 0;
    mIsPlayingAd = false;
    mIsRewardFirstLoad = true;
}

void AdsManager::Start() {
    const BuildSettings& settings = BuildSettings::Main();
    rewardedAdUnitId = settings.Get(BuildSettings::ADS_REWARDED_UNIT);
    bidderAppId = settings.Get(BuildSettings::ADS_BIDDER_APP);
    bidderRewardSlotId = settings.Get(BuildSettings::ADS_BIDDER_REWARD_SLOT);
    mIsRewardFirstLoad = true;
    // The bidder starts before the network, because the ready callback below leads to the first
    // load, which requests a bid.
    mNetwork->InitializeBidder(bidderAppId);
    const int generation = mGeneration;
    mNetwork->Initialize(settings.Get(BuildSettings::ADS_SDK_KEY), [this, generation] {
        if (generation == mGeneration) OnSdkInitialized();
    });
}

void AdsManager::OnSdkInitialized() {
    // Set before the load at the end, because LoadRewardedAd returns at once while this is false.
    isAdSdkInited = true;
    const int generation = mGeneration;
    // Each handler drops a callback that an earlier network left behind.
    auto current = [this, generation] { return generation == mGeneration; };
    AdNetwork::RewardedCallbacks callbacks;
    callbacks.loaded = [this, current](const std::string&) {
        if (current()) OnRewardedAdLoaded();
    };
    callbacks.loadFailed = [this, current](const std::string&, const std::string&) {
        if (current()) OnRewardedAdLoadFailed();
    };
    callbacks.displayFailed = [this, current](const std::string&, const AdImpressionInfo&) {
        if (current()) OnRewardedAdDisplayFailed();
    };
    callbacks.displayed = [this, current](const AdImpressionInfo& info) {
        if (current()) mOnRewardedAdDisplayed.OnNext(info);
    };
    callbacks.clicked = [this, current](const AdImpressionInfo&) {
        if (current()) mOnRewardedAdClicked.OnNext({});
    };
    callbacks.hidden = [this, current](const AdImpressionInfo&) {
        if (current()) OnRewardedAdHidden();
    };
    callbacks.rewardReceived = [this, current](const AdImpressionInfo& info) {
        // The network's reward label and amount mean nothing here: the game
        // decides the reward by the ad's position.
        if (current()) mOnRewardedAdCompleted.OnNext(info);
    };
    callbacks.revenuePaid = [this, current](const AdImpressionInfo& info) {
        if (current()) OnRewardedAdRevenuePaid(info);
    };
    // The handlers are registered before the load, so that its outcome reaches them.
    mNetwork->SetRewardedCallbacks(std::move(callbacks));
    LoadRewardedAd();
}

void AdsManager::InitAdUnits(const std::string& rewardedUnitId) { rewardedAdUnitId = rewardedUnitId; }

bool AdsManager::IsRewardedAdReady() {
    if (isAdSdkInited && mNetwork->IsRewardedAdReady(rewardedAdUnitId)) return true;
    LoadRewardedAd();
    return false;
}

void AdsManager::ShowRewardedAd() {
    if (!isAdSdkInited || !mNetwork->IsRewardedAdReady(rewardedAdUnitId)) return;
    // This flag outlives the ad: closing doesn't clear it, ResetShowAdPausedGame does.
    // mIsPlayingAd is cleared when the ad closes or fails to show.
    isShowAdPausedGame = true;
    mIsPlayingAd = true;
    mNetwork->ShowRewardedAd(rewardedAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    if (!isAdSdkInited) return;
    if (!mIsRewardFirstLoad) {
        LoadFromNetwork();
        return;
    }
    // Cleared before the request goes out, so a load asked for while the bid is pending goes
    // straight to the network instead of requesting a second bid.
    mIsRewardFirstLoad = false;
    AdNetwork::BidRequest request{BID_WIDTH, BID_HEIGHT, bidderRewardSlotId, BID_AD_NETWORK};
    const int generation = mGeneration;
    mNetwork->RequestBid(
        request,
        [this, generation](const std::any& bidResponse) {
            if (generation != mGeneration) return;
            LogManager::Log("AdsManager: the pre-bid request got a bid");
            // Must come before the load, since the value travels with the unit's next load.
            mNetwork->SetRewardedAdLocalExtraParameter(rewardedAdUnitId, AdNetwork::BID_RESPONSE_KEY, bidResponse);
            LoadFromNetwork();
        },
        [this, generation](const std::string& message, const std::any& error) {
            if (generation != mGeneration) return;
            LogManager::Log("AdsManager: the pre-bid request failed: ", message);
            // A failed bid doesn't stop the load: the error takes the place of the bid under its
            // own key.
            mNetwork->SetRewardedAdLocalExtraParameter(rewardedAdUnitId, AdNetwork::BID_ERROR_KEY, error);
            LoadFromNetwork();
        });
}

void AdsManager::LoadFromNetwork() { mNetwork->LoadRewardedAd(rewardedAdUnitId); }

void AdsManager::OnRewardedAdLoaded() { retryAttemptRewarded = 0; }

void AdsManager::OnRewardedAdLoadFailed() {
    // Counted before the delay is worked out, so the first failure waits 2 seconds, not 1. A
    // successful load sets the count back to 0.
    ++retryAttemptRewarded;
    const int generation = mGeneration;
    Engine::Scheduler::Main().After(RetryDelaySeconds(retryAttemptRewarded), [this, generation] {
        if (generation == mGeneration) LoadRewardedAd();
    });
}

void AdsManager::OnRewardedAdDisplayFailed() {
    mIsPlayingAd = false;
    mOnRewardedAdShowFailed.OnNext({});
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdHidden() {
    // Cleared before the event, so subscribers already see that no ad is playing.
    mIsPlayingAd = false;
    mOnRewardedAdClosed.OnNext({});
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdRevenuePaid(const AdImpressionInfo& info) {
    const BuildSettings& settings = BuildSettings::Main();
    AdsAnalytics& analytics = AdsAnalytics::Current();
    analytics.LogEvent(AD_IMPRESSION_EVENT, {{"ad_platform", settings.Get(BuildSettings::ADS_PLATFORM_NAME)},
                                             {"ad_source", info.networkName},
                                             {"ad_unit_name", info.adUnitId},
                                             {"ad_format", info.adFormat},
                                             {"value", info.revenue},
                                             {"currency", std::string(REVENUE_CURRENCY)}});
    // Subscribers get the bare amount, between the event above and the attribution record below.
    mOnAllAdRevenuePaidCallback.OnNext(info.revenue);
    analytics.TrackAdRevenue({settings.Get(BuildSettings::ADS_REVENUE_SOURCE), info.revenue, REVENUE_CURRENCY,
                              info.networkName, info.adUnitId, info.placement});
}

}  // namespace Brickfold::Scripts::Ads
