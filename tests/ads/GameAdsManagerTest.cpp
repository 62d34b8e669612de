/*
 * Checks the rules GameAdsManager adds on top of AdsManager: which position an ad plays for, which
 * reward it grants, and when revenue is reported and saved. Tests play the network's part through
 * sdk.callbacks, then compare the player's counters and the recorded reports. Revenue is processed
 * on a later scheduler frame, so those tests tick before they check the result.
 */
#include "ads/GameAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/Clock.h"

namespace AdsTests {
namespace {

using Brickfold::Scripts::Ads::AdImpressionInfo;
using Brickfold::Scripts::Ads::GameAdsManager;

class GameAdsManagerTest : public AdsFixture {
protected:
    // The ad at pos goes on screen and the player watches it to the end.
    void Watch(const std::string& pos) {
        // Needs a filled ad. A failed ASSERT leaves this helper but not the test that called it,
        // which carries on.
        ASSERT_TRUE(Policy().ShowRvAds(pos));
        sdk.callbacks.displayed(HOUSE_AD);
        // The hidden callback is not sent, so the reward and the count are shown to depend on this
        // one and not on the ad closing.
        sdk.callbacks.rewardReceived(HOUSE_AD);
    }

    // Its network name and last field appear in the reports as "house house_daily".
    const AdImpressionInfo HOUSE_AD{0.0, "house", UNIT, "REWARDED", "", "house_daily"};
};

TEST_F(GameAdsManagerTest, NoAdReadyReportsTheMissingAdAtMostEveryThirtySeconds) {
    StartWithOneLoadPending();
    struct Step {
        double secondsLater;
        bool reported;
    };
    // The waits add up: a report at 0 s, none at 10 s, one at 31 s, and none at 61 s. The last is
    // exactly 30 s after the previous report, so the gap must be longer than 30 s.
    const Step steps[] = {{0, true}, {10, false}, {21, true}, {30, false}};
    for (const Step& step : steps) {
        Engine::Clock::Advance(step.secondsLater);
        reports.clear();
        EXPECT_FALSE(Policy().ShowRvAds("game_revive"));
        EXPECT_EQ(reports, step.reported ? std::vector<std::string>{"NoAdsLoad_Rv game_revive"}
                                         : std::vector<std::string>{})
            << step.secondsLater;
    }
    // A refused show must not leave a position behind, or a later reward could be granted for it.
    EXPECT_EQ(Policy().GetRvPlayPos(), "");
    EXPECT_FALSE(Policy().GetIsRvPlayed());
}

TEST_F(GameAdsManagerTest, AWatchedAdCountsAndGrantsItsPositionsRewardOnce) {
    int revives = 0;
    Policy().SetPositionReward(GameAdsManager::GAME_REVIVE_POS, [&] { ++revives; });
    int completed = 0;
    auto subscription = Policy().OnRvAdCompletedCallback().Subscribe([&](const Engine::Unit&) { ++completed; });
    StartWithOneLoadPending();
    Fill();

    Watch("game_revive");
    EXPECT_TRUE(Policy().GetIsRvPlayed());
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->GetRvAdWatched(), 1);
    // Completion clears the position, which is what keeps a repeated callback from granting the
    // reward again.
    EXPECT_EQ(Policy().GetRvPlayPos(), "");
    // The order matters: the show request, the ad appearing, the watched count, then the finish.
    EXPECT_EQ(reports, (std::vector<std::string>{"AdShow_Rv game_revive", "AdShowSucceed_Rv game_revive house house_daily",
                                                 "RvWatched", "AdShowFin_Rv game_revive house house_daily"}));

    // A completion the network repeats finds no position: no second revive.
    sdk.callbacks.rewardReceived(HOUSE_AD);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(player->GetRvAdWatched(), 2);

    // Another position grants nothing but still counts.
    Watch("somewhere_else");
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(player->GetRvAdWatched(), 3);
}

TEST_F(GameAdsManagerTest, AnAdClosedEarlyOrFailingGrantsNothingAndKeepsItsPosition) {
    int revives = 0;
    Policy().SetPositionReward(GameAdsManager::GAME_REVIVE_POS, [&] { ++revives; });
    StartWithOneLoadPending();
    Fill();
    ASSERT_TRUE(Policy().ShowRvAds("game_revive"));
    sdk.callbacks.clicked(HOUSE_AD);
    // Closing without an earlier rewardReceived is how an ad left early looks. The display failure
    // that follows tests the other ending on the same show.
    sdk.callbacks.hidden(HOUSE_AD);
    sdk.callbacks.displayFailed("broken", HOUSE_AD);
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(player->GetRvAdWatched(), 0);
    EXPECT_EQ(Policy().GetRvPlayPos(), "game_revive");
    // Neither ending adds a report, and the click is reported with a fixed "noUse" instead of the
    // position.
    EXPECT_EQ(reports, (std::vector<std::string>{"AdShow_Rv game_revive", "AdClick_Rv noUse"}));
}

TEST_F(GameAdsManagerTest, EachPositionGrantsOnlyItsOwnInstalledReward) {
    std::vector<std::string> granted;
    const std::vector<std::string> positions = {GameAdsManager::GAME_REVIVE_POS, GameAdsManager::EVENT_GAME_RESTART_POS,
                                                GameAdsManager::EVENT_RESTART_RV_POS};
    for (const std::string& pos : positions) Policy().SetPositionReward(pos, [&granted, pos] { granted.push_back(pos); });
    StartWithOneLoadPending();
    Fill();
    for (const std::string& pos : positions) {
        granted.clear();
        Watch(pos);
        // The list is emptied before each ad, so a single entry proves that no other position's
        // reward ran.
        EXPECT_EQ(granted, std::vector<std::string>{pos});
    }
    // A reward replaced before the ad ends: the new one is granted.
    int restarts = 0;
    Policy().SetPositionReward(GameAdsManager::EVENT_GAME_RESTART_POS, [&] { ++restarts; });
    granted.clear();
    Watch(GameAdsManager::EVENT_GAME_RESTART_POS);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(granted.empty());
    // A position with no installed reward answers false.
    EXPECT_FALSE(Policy().GrantPositionReward("nowhere"));
}

TEST_F(GameAdsManagerTest, RevenueAddsUpAndIsReportedOnceItReachesACent) {
    auto& ads = Ads();
    // Publishing on the stream directly bypasses the network's revenue callback, so its impression
    // reports do not mix with the total checked here.
    ads.OnAllAdRevenuePaidCallback().OnNext(0.004);
    Seconds(0.1);
    EXPECT_TRUE(reports.empty());
    ads.OnAllAdRevenuePaidCallback().OnNext(0.007);
    // The second payment is published but not yet added, since no frame has run since then.
    EXPECT_FLOAT_EQ(player->GetTaichiAdsRevenue(), 0.004f) << "the work waits for the main thread's next frame";
    Seconds(0.1);
    ASSERT_EQ(reports.size(), 1u);
    // 0.004 + 0.007 = 0.011, which passes 0.01, so the sum is reported and starts again from 0.
    // The text is compared as a prefix because float rounding may affect later digits.
    EXPECT_EQ(reports[0].rfind("Total_Ads_Revenue_001 value=0.011", 0), 0u) << reports[0];
    EXPECT_EQ(player->GetTaichiAdsRevenue(), 0.0f);
}

TEST_F(GameAdsManagerTest, SmallRevenuesAreSavedEveryTwentieth) {
    auto savedRevenue = [] {
        auto stored = Engine::SaveStore::Get(Brickfold::Scripts::Proxies::UserProxy::TAICHI_DATA_FILE,
                                             Brickfold::Scripts::Proxies::UserProxy::NEW_TAICHI_DATA_SAVE_KEY);
        return stored ? stored->dump() : std::string();
    };
    const std::string before = savedRevenue();
    // Twenty payments of 0.0001 come to 0.002, well below a cent, so no report can cause the save
    // and the count alone must.
    for (int i = 1; i <= 20; ++i) {
        Ads().OnAllAdRevenuePaidCallback().OnNext(0.0001);
        // This is exactly one frame, so each payment is processed before the next arrives.
        Seconds(1.0 / 60);
        if (i == 19) EXPECT_EQ(savedRevenue(), before) << "nothing saved before the twentieth";
    }
    EXPECT_NE(savedRevenue(), before);
    // The save puts the counter back to 0, and the next twenty payments are counted afresh.
    EXPECT_EQ(Policy().GetTaichiDataSaveCount(), 0);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace AdsTests
