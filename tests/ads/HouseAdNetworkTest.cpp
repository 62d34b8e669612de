/*
 * Drives a house ad network through starting, loading and showing, and checks its answers as text:
 * the callbacks set in Start append one line each to a shared list, which the tests compare with
 * the expected lines. Answers arrive in later frames, not inside the call that asked, so every
 * test moves time on with Seconds before it looks for one. The settings test sends nothing through
 * the network and checks only how text settings become a Behaviour.
 */
#include "ads/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "content/BuildSettings.h"

namespace AdsTests {
namespace {

using Brickfold::BuildSettings;
using Brickfold::Scripts::Ads::AdImpressionInfo;
using Brickfold::Scripts::Ads::HouseAdNetwork;

// The network's answers, a line each.
class HouseAdNetworkTest : public AdsFixture {
protected:
    // Takes a network to the point where it can load. One frame of 1/30 s must be enough for the
    // start callback, which writes to a local flag and so has to run before this method returns.
    void Start(HouseAdNetwork& network) {
        bool initialised = false;
        network.Initialize("key", [&] { initialised = true; });
        EXPECT_FALSE(initialised) << "never from inside the call";
        Seconds(1.0 / 30);
        EXPECT_TRUE(initialised);
        HouseAdNetwork::RewardedCallbacks callbacks;
        callbacks.loaded = [this](const std::string&) { answers.push_back("loaded"); };
        callbacks.loadFailed = [this](const std::string&, const std::string& error) {
            answers.push_back("failed: " + error);
        };
        callbacks.displayFailed = [this](const std::string&, const AdImpressionInfo& info) {
            answers.push_back("display failed " + info.networkName);
        };
        network.SetRewardedCallbacks(callbacks);
    }

    std::vector<std::string> answers;
};

TEST_F(HouseAdNetworkTest, LoadsFillOrNotAsTheSettingsSay) {
    struct Case {
        const char* what;
        HouseAdNetwork::Behaviour behaviour;
        std::vector<std::string> answers;  // to three loads
    };
    // The four Behaviour values are whether loads fill, how many loads fail first, whether showing
    // fails, and the countdown seconds. With {true, 2, false, 5} loads one and two fail and the
    // third fills.
    const Case cases[] = {
        {"fill", {true, 0, false, 5}, {"loaded", "loaded", "loaded"}},
        {"no fill", {false, 0, false, 5}, {"failed: no fill", "failed: no fill", "failed: no fill"}},
        {"two failures first", {true, 2, false, 5}, {"failed: no fill", "failed: no fill", "loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        HouseAdNetwork network(c.behaviour);
        Start(network);
        for (int i = 0; i < 3; ++i) {
            network.LoadRewardedAd(UNIT);
            // Half the load time leaves load i unanswered, so only the i earlier answers are
            // listed. The full load time that follows brings the total to 1.5 times, past the end.
            Seconds(HouseAdNetwork::LOAD_SECONDS / 2);
            EXPECT_EQ(answers.size(), static_cast<size_t>(i)) << "a load takes a moment";
            Seconds(HouseAdNetwork::LOAD_SECONDS);
        }
        EXPECT_EQ(answers, c.answers);
        // Readiness follows the last load and belongs to the one unit that was loaded.
        EXPECT_EQ(network.IsRewardedAdReady(UNIT), c.answers.back() == "loaded");
        EXPECT_FALSE(network.IsRewardedAdReady("another unit"));
    }
}

TEST_F(HouseAdNetworkTest, AnAdThatCannotShowReportsADisplayFailureAndIsUsedUp) {
    // Set to fail, and with no window system at all, showing fails.
    for (const bool showFails : {true, false}) {
        answers.clear();
        HouseAdNetwork network({true, 0, showFails, 5});
        Start(network);
        network.LoadRewardedAd(UNIT);
        Seconds(1);
        network.ShowRewardedAd(UNIT);
        // The ad is spent as soon as it is asked to show, while the failure is reported a frame
        // later.
        EXPECT_FALSE(network.IsRewardedAdReady(UNIT));
        Seconds(1.0 / 30);
        EXPECT_EQ(answers, (std::vector<std::string>{"loaded", "display failed house"}));
    }
}

TEST_F(HouseAdNetworkTest, ItsBehaviourComesFromTheBuildSettingsAndBadValuesFallBack) {
    BuildSettings::SetOverride(BuildSettings::HOUSE_ADS_FILL, "false");
    BuildSettings::SetOverride(BuildSettings::HOUSE_ADS_LOAD_FAILURES, "3");
    BuildSettings::SetOverride(BuildSettings::HOUSE_ADS_SHOW_FAILS, "true");
    BuildSettings::SetOverride(BuildSettings::HOUSE_ADS_COUNTDOWN, "1000");
    HouseAdNetwork::Behaviour set = HouseAdNetwork::FromBuildSettings();
    EXPECT_FALSE(set.fill);
    EXPECT_EQ(set.loadFailuresFirst, 3);
    EXPECT_TRUE(set.showFails);
    // A countdown of 1000 is cut to the maximum, not replaced by the default.
    EXPECT_EQ(set.countdownSeconds, HouseAdNetwork::MAX_COUNTDOWN_SECONDS);

    BuildSettings::SetOverride(BuildSettings::HOUSE_ADS_FILL, "sometimes");
    BuildSettings::SetOverride(BuildSettings::HOUSE_ADS_COUNTDOWN, "5s");
    set = HouseAdNetwork::FromBuildSettings();
    EXPECT_TRUE(set.fill);
    EXPECT_EQ(set.countdownSeconds, HouseAdNetwork::DEFAULT_COUNTDOWN_SECONDS);
    // Overrides are static and outlive this fixture, so they are dropped here to keep later tests
    // on the normal settings.
    BuildSettings::ClearOverrides();
}

TEST_F(HouseAdNetworkTest, ABuildWithoutAnSdkKeyNeverStarts) {
    HouseAdNetwork network;
    bool initialised = false;
    network.Initialize("", [&] { initialised = true; });
    // One second is thirty times the frame that Start allows, so a callback that is merely late
    // would still be seen.
    Seconds(1);
    EXPECT_FALSE(initialised);
}

}  // namespace
}  // namespace AdsTests
