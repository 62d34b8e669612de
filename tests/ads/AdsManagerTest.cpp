/*
 * Drives AdsManager against a fake network that answers when a test calls one of its stored
 * callbacks. The tests read the calls recorded in sdk, such as loads, bids and shows, to see what
 * the manager asked for. Retries depend on the scheduler, so Seconds ticks it at 60 frames per
 * simulated second instead of waiting.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdNetwork.h"

namespace AdsTests {
namespace {

using Brickfold::Scripts::Ads::AdImpressionInfo;
using Brickfold::Scripts::Ads::AdNetwork;
using Brickfold::Scripts::Ads::AdsManager;

using AdsManagerTest = AdsFixture;

// The fixture has installed the network but sdk.initialised is not called here, so the manager
// holds its identifiers and must still ask for nothing.
TEST_F(AdsManagerTest, StartsTheNetworkWithTheBuildsIdentifiersAndLoadsNothingBeforeItIsReady) {
    EXPECT_EQ(sdk.sdkKey, "k-1");
    EXPECT_EQ(sdk.bidderAppId, "app-2");
    EXPECT_EQ(Ads().GetRewardedAdUnitId(), UNIT);
    sdk.ready = true;  // even a network that claims an ad is not asked yet
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    Ads().ShowRewardedAd();
    EXPECT_TRUE(sdk.loads.empty());
    EXPECT_TRUE(sdk.bids.empty());
    EXPECT_TRUE(sdk.shows.empty());
    EXPECT_FALSE(Ads().IsPlayingAd());
}

TEST_F(AdsManagerTest, TheFirstLoadOfARunWaitsForOneBidWhicheverWayItEnds) {
    for (const bool bidSucceeds : {true, false}) {
        SCOPED_TRACE(bidSucceeds ? "bid" : "no bid");
        // The record is wiped before the new network is installed, because installing it stores
        // the key and the initialised callback that the next lines use.
        sdk = {};
        Ads().SetAdNetwork(std::make_unique<FakeAdNetwork>(sdk));
        sdk.initialised();
        EXPECT_TRUE(sdk.callbacksSet);
        ASSERT_EQ(sdk.bids.size(), 1u);
        EXPECT_EQ(sdk.bids[0].width, AdsManager::BID_WIDTH);
        EXPECT_EQ(sdk.bids[0].height, AdsManager::BID_HEIGHT);
        EXPECT_EQ(sdk.bids[0].slotId, "slot-3");
        EXPECT_TRUE(sdk.loads.empty()) << "the mediation load waits for the bid";
        if (bidSucceeds)
            sdk.bidSucceeded(std::string("bid"));
        else
            sdk.bidFailed("timeout", {});
        // Either outcome is handed to the network as an extra parameter, under a key that tells
        // which one it was, and either releases the single waiting load.
        EXPECT_EQ(sdk.extraKeys, std::vector<std::string>{bidSucceeds ? AdNetwork::BID_RESPONSE_KEY
                                                                      : AdNetwork::BID_ERROR_KEY});
        EXPECT_EQ(sdk.loads, std::vector<std::string>{UNIT});
        // Later loads, a readiness check's included, go straight to the network.
        EXPECT_FALSE(Ads().IsRewardedAdReady());
        // The readiness check found no ad and started a load itself, taking the count from 1 to 2,
        // while the bid count stays at 1.
        EXPECT_EQ(sdk.loads.size(), 2u);
        EXPECT_EQ(sdk.bids.size(), 1u);
    }
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedAfterAGrowingDelayThatASuccessResets) {
    StartWithOneLoadPending();
    // The delay doubles with each failure in a row and stops at 64: the sixth failure reaches the
    // cap and the seventh stays there.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (const double delay : expected) {
        SCOPED_TRACE(delay);
        const size_t loads = sdk.loads.size();
        sdk.callbacks.loadFailed(UNIT, "no fill");
        // The retry is bracketed from both sides: for a delay of 2 s, nothing may load by 1.9 s
        // and exactly one load must have come by 2.1 s.
        Seconds(delay - 0.1);
        EXPECT_EQ(sdk.loads.size(), loads) << "too early";
        Seconds(0.2);
        EXPECT_EQ(sdk.loads.size(), loads + 1);
    }
    // Success sets the attempt count to 0, so the next failure waits 2 s again, not 64.
    sdk.callbacks.loaded(UNIT);
    EXPECT_EQ(Ads().GetRetryAttemptRewarded(), 0);
    const size_t loads = sdk.loads.size();
    sdk.callbacks.loadFailed(UNIT, "no fill");
    Seconds(2.1);
    EXPECT_EQ(sdk.loads.size(), loads + 1);

    EXPECT_EQ(AdsManager::RetryDelaySeconds(1), 2);
    EXPECT_EQ(AdsManager::RetryDelaySeconds(6), 64);
    // A very large attempt number must still give the cap, without the doubling overflowing.
    EXPECT_EQ(AdsManager::RetryDelaySeconds(1000), 64);
}

TEST_F(AdsManagerTest, AnAdEndsByBeingClosedOrFailingToShowAndEitherWayTheNextOneLoads) {
    struct Case {
        const char* how;
        std::function<void(AdNetwork::RewardedCallbacks&)> end;
        int closed;
        int showFailed;
    };
    const Case cases[] = {
        {"closed", [](auto& cb) { cb.hidden({}); }, 1, 0},
        {"failed to show", [](auto& cb) { cb.displayFailed("broken", {}); }, 0, 1},
    };
    StartWithOneLoadPending();
    // Fill leaves sdk.ready true and nothing here resets it, so the second case can show an ad
    // without another fill.
    Fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<std::string> order;
        // The text freezes the state at the moment of the event: playback must already be over and
        // the next load not yet requested. With one load on record the entry reads "closed,
        // playing 0, loads 1".
        auto closed = Ads().OnRewardedAdClosed().Subscribe([&](const Engine::Unit&) {
            order.push_back("closed, playing " + std::to_string(Ads().IsPlayingAd()) + ", loads " +
                            std::to_string(sdk.loads.size()));
        });
        auto failed = Ads().OnRewardedAdShowFailed().Subscribe([&](const Engine::Unit&) { order.push_back("failed"); });
        // Ending an ad leaves this flag set, so without the reset the second case would pass its
        // check on the first case's value.
        Ads().ResetShowAdPausedGame();
        ASSERT_TRUE(Ads().IsRewardedAdReady());
        Ads().ShowRewardedAd();
        EXPECT_TRUE(Ads().IsPlayingAd());
        EXPECT_TRUE(Ads().IsShowAdPausedGame());
        const size_t loads = sdk.loads.size();
        c.end(sdk.callbacks);
        EXPECT_FALSE(Ads().IsPlayingAd());
        EXPECT_EQ(sdk.loads.size(), loads + 1) << "a new ad loads after the event";
        EXPECT_EQ(std::count(order.begin(), order.end(), "failed"), c.showFailed);
        if (c.closed) EXPECT_EQ(order, std::vector<std::string>{"closed, playing 0, loads " + std::to_string(loads)});
        EXPECT_TRUE(Ads().IsShowAdPausedGame()) << "only the resume handler clears it";
        // Both handlers hold this pass's order by reference, so they are dropped before it goes
        // out of scope.
        closed.Dispose();
        failed.Dispose();
    }
    EXPECT_EQ(sdk.shows.size(), 2u);
}

TEST_F(AdsManagerTest, EveryPaidImpressionIsReportedEvenAtNoRevenue) {
    StartWithOneLoadPending();
    std::vector<double> paid;
    auto subscription = Ads().OnAllAdRevenuePaidCallback().Subscribe([&](const double& value) { paid.push_back(value); });
    AdImpressionInfo info{0.0, "house", UNIT, "REWARDED", "", "c-9"};
    sdk.callbacks.revenuePaid(info);
    EXPECT_EQ(paid, std::vector<double>{0.0});
    // One impression gives two reports, and a revenue of zero is written out as 0.000000, not
    // skipped.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "ad_impression ad_platform=house ad_source=house ad_unit_name=00c0ffee00c0ffee "
                           "ad_format=REWARDED value=0.000000 currency=USD",
                           "AdRevenue house_mediation 0.000000 USD house 00c0ffee00c0ffee"}));
}

TEST_F(AdsManagerTest, CallbacksOfAReplacedNetworkAreDropped) {
    StartWithOneLoadPending();
    // Copied before the swap, so that the old network can answer late, as a real one might.
    AdNetwork::RewardedCallbacks old = sdk.callbacks;
    FakeAdNetwork::Record fresh;
    Ads().SetAdNetwork(std::make_unique<FakeAdNetwork>(fresh));
    old.loadFailed(UNIT, "late");
    // The first retry would come after 2 s, so 3 s is long enough for a wrongly accepted failure
    // to show up as a load.
    Seconds(3);
    EXPECT_EQ(Ads().GetRetryAttemptRewarded(), 0);
    EXPECT_TRUE(fresh.loads.empty());
}

}  // namespace
}  // namespace AdsTests
