#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>

#include "ads/AdImpressionInfo.h"
#include "app/Singleton.h"
#include "engine/Subject.h"
#include "engine/SubscriptionBag.h"
#include "engine/Unit.h"

namespace Brickfold::Scripts::Ads {

// The game's side of rewarded ads: screens ask for an ad at a named
// position; when the network has one ready it is put on screen, otherwise
// the player is told that no video is ready. A completed ad counts in the
// player record and grants its position's reward. The rewards belong to
// the layers above, which install them (SetPositionReward):
//
//   GAME_REVIVE_POS         the lost game gets one more row (GameManager)
//   EVENT_GAME_RESTART_POS  the lost event level starts over; its lose
//                           dialog closes without animation (the events)
//   EVENT_RESTART_RV_POS    the same from the event map; the level window
//                           closes with animation
//
// A position without a reward grants nothing. Ads closed early or failing
// to show grant nothing either. Paid impressions add up in the player
// record and are reported once they reach a cent.
class GameAdsManager : public Orvane::Singleton<GameAdsManager> {
public:
    static constexpr const char* GAME_REVIVE_POS = "game_revive";
    static constexpr const char* EVENT_GAME_RESTART_POS = "event_game_restart";
    static constexpr const char* EVENT_RESTART_RV_POS = "event_restart_rv";
    // Text key of the floating tip shown when no ad is ready.
    static constexpr const char* NO_AD_TIP_KEY = "UI_COMMON_ADFAIL";
    static constexpr const char* NO_ADS_LOAD_RV = "NoAdsLoad_Rv";
    // The missing-ad report is sent at most once in this many seconds.
    static constexpr double NO_AD_LOG_INTERVAL_SECONDS = 30;
    static constexpr const char* CLICK_POS = "noUse";
    static constexpr const char* TOTAL_ADS_REVENUE_EVENT = "Total_Ads_Revenue_001";
    // The accumulated revenue is reported from this many US dollars on.
    static constexpr float REVENUE_REPORT_THRESHOLD = 0.01f;
    // Small additions are saved every this many.
    static constexpr int REVENUE_SAVE_EVERY = 20;

    // Subscribes to AdsManager's completion, display, click and revenue,
    // once for the run.
    void OnSingletonCreate() override;

    // True when an ad was put on screen, false when none was ready (the
    // player then sees the "no ad" tip).
    bool ShowRvAds(const std::string& pos);

    bool GetIsRvPlayed() const { return mIsRVPlayed; }
    void SetIsRvPlayed(bool played) { mIsRVPlayed = played; }
    // The position of the ad now on screen; "" when none.
    const std::string& GetRvPlayPos() const { return rvPlayPos; }
    int GetTaichiDataSaveCount() const { return taichiDataSaveCount; }

    // Raised after every completed ad, once its reward was granted.
    Engine::Subject<Engine::Unit>& OnRvAdCompletedCallback() { return mOnRvAdCompletedCallback; }

    // What a watched ad of a position grants, installed by the layer that
    // owns the reward; a later call replaces it.
    void SetPositionReward(const std::string& pos, std::function<void()> reward);
    // Grants the reward of a position (the ad's completion calls it); false
    // when the position has none.
    bool GrantPositionReward(const std::string& pos);

    // The handlers of AdsManager's events.
    void OnRvAdDisplayed(const AdImpressionInfo& info);
    void OnRvAdCompleted(const AdImpressionInfo& info);
    void OnRvAdClicked();
    // May run on any thread: the work is posted to the main thread.
    void OnTaichiAdRevenueCallback(double adRevenue);

    // Forgets every state and installed reward (tests); the subscriptions
    // stay.
    void ResetForTests();

private:
    friend class Orvane::Singleton<GameAdsManager>;
    GameAdsManager() = default;

    void AddRevenue(double adRevenue);

    Engine::Subject<Engine::Unit> mOnRvAdCompletedCallback;
    double lastNoRvLoadLogTime = std::numeric_limits<double>::lowest();
    std::string rvPlayPos;
    int taichiDataSaveCount = 0;
    bool mIsRVPlayed = false;

    std::map<std::string, std::function<void()>> mPositionRewards;
    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace Brickfold::Scripts::Ads
