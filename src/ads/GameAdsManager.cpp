/*
 * Ties rewarded ads to the game: ShowRvAds remembers the position and shows the ad, and the events
 * of AdsManager then drive the reports, the watched count and the reward for that position.
 * rvPlayPos links the request to those later callbacks, which don't carry a position. Revenue
 * takes a separate path, posted to the main thread and added up in the player record.
 */
#include "ads/GameAdsManager.h"

#include <utility>

#include "ads/AdsAnalytics.h"
#include "ads/AdsManager.h"
#include "app/LogManager.h"
#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "player/UserProxy.h"
#include "tables/I18N.h"
#include "ui/UIManager.h"

namespace Brickfold::Scripts::Ads {

void GameAdsManager::OnSingletonCreate() {
    AdsManager& ads = AdsManager::Instance();
    mSubscriptions += ads.OnRewardedAdCompleted().Subscribe([this](const AdImpressionInfo& info) { OnRvAdCompleted(info); });
    mSubscriptions += ads.OnRewardedAdDisplayed().Subscribe([this](const AdImpressionInfo& info) { OnRvAdDisplayed(info); });
    mSubscriptions += ads.OnRewardedAdClicked().Subscribe([this](const Engine::Unit&) { OnRvAdClicked(); });
    mSubscriptions += ads.OnAllAdRevenuePaidCallback().Subscribe([this](const double& revenue) {
        OnTaichiAdRevenueCallback(revenue);
    });
}

bool GameAdsManager::ShowRvAds(const std::string& pos) {
    AdsManager& ads = AdsManager::Instance();
    // A false answer has also asked AdsManager for a load, so a later try may succeed.
    if (ads.IsRewardedAdReady()) {
        AdsAnalytics::Current().SendAdShowRVLog(pos);
        // Stored before the ad is shown, because the display and completion handlers read it.
        rvPlayPos = pos;
        ads.ShowRewardedAd();
        mIsRVPlayed = true;
        return true;
    }
    if (auto* ui = Orvane::UI::UIManager::Instance()) ui->PushMessage(Orvane::I18N::T(NO_AD_TIP_KEY));
    const double now = Engine::Clock::NowSeconds();
    // The start value is the lowest double, so the first miss is reported at once. After a report
    // at 100 s, a miss at 120 s is left out and one at 131 s is sent.
    if (now - lastNoRvLoadLogTime > NO_AD_LOG_INTERVAL_SECONDS) {
        AdsAnalytics::Current().SendNoAdsLoadLog(NO_ADS_LOAD_RV, pos);
        lastNoRvLoadLogTime = now;
    }
    return false;
}

void GameAdsManager::OnRvAdDisplayed(const AdImpressionInfo& info) {
    AdsAnalytics::Current().SendRvDisplayedEvent(rvPlayPos, info.networkName, info.creativeId);
}

void GameAdsManager::OnRvAdCompleted(const AdImpressionInfo& info) {
    // Without a player record only the count is skipped; the reports and the reward still follow.
    if (Proxies::UserProxy* proxy = GetUserProxy()) proxy->SetRvAdWatched(proxy->GetRvAdWatched() + 1);
    AdsAnalytics& analytics = AdsAnalytics::Current();
    analytics.SendRvWatchedLog();
    analytics.SendRvReceiveRewardEvent(rvPlayPos, info.networkName, info.creativeId);
    // Taken first: a reward may itself ask for the next ad.
    const std::string pos = std::exchange(rvPlayPos, std::string());
    GrantPositionReward(pos);
    mOnRvAdCompletedCallback.OnNext({});
}

void GameAdsManager::SetPositionReward(const std::string& pos, std::function<void()> reward) {
    mPositionRewards[pos] = std::move(reward);
}

bool GameAdsManager::GrantPositionReward(const std::string& pos) {
    // An unknown position and one with an empty function both grant nothing, so a reward can be
    // withdrawn by installing an empty one.
    auto it = mPositionRewards.find(pos);
    if (it == mPositionRewards.end() || !it->second) return false;
    // A copy: the reward may install rewards itself.
    std::function<void()> reward = it->second;
    reward();
    return true;
}

void GameAdsManager::OnRvAdClicked() { AdsAnalytics::Current().SendAdClickRVLog(CLICK_POS); }

void GameAdsManager::OnTaichiAdRevenueCallback(double adRevenue) {
    Engine::Scheduler::Main().Post([this, adRevenue] { AddRevenue(adRevenue); });
}

void GameAdsManager::AddRevenue(double adRevenue) {
    Proxies::UserProxy* proxy = GetUserProxy();
    if (proxy == nullptr) return;
    // The amount is added before the threshold test: with 0.004 stored, a payment of 0.007 makes
    // about 0.011, which is reported and cleared.
    proxy->AddTaichiRevenue(static_cast<float>(adRevenue));
    const float total = proxy->GetTaichiAdsRevenue();
    if (total >= REVENUE_REPORT_THRESHOLD) {
        AdsAnalytics::Current().LogEvent(TOTAL_ADS_REVENUE_EVENT, {{"value", static_cast<double>(total)},
                                                                   {"currency", std::string(AdsManager::REVENUE_CURRENCY)}});
        proxy->ClearTaichiRevenue();
        return;
    }
    // Reached only below the threshold. The 20th such addition saves the record and restarts the
    // count, which a report leaves unchanged.
    if (++taichiDataSaveCount >= REVENUE_SAVE_EVERY) {
        proxy->SaveTaichiData();
        taichiDataSaveCount = 0;
    }
}

void GameAdsManager::ResetForTests() {
    // Back to the lowest value, so the next miss is reported without waiting out the interval.
    lastNoRvLoadLogTime = std::numeric_limits<double>::lowest();
    rvPlayPos.clear();
    taichiDataSaveCount = 0;
    mIsRVPlayed = false;
    mPositionRewards.clear();
}

}  // namespace Brickfold::Scripts::Ads
