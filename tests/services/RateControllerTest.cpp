/*
 * Checks when the game asks for a store review and how the two steps of that flow follow each
 * other. A scripted store keeps the callbacks it is given, and the test answers them at a moment
 * of its choosing and runs frames in between. The request yields a ticket, a later frame launches
 * with it, and the end of the launch clears it. The last test uses the desktop's store instead,
 * which opens a link.
 */
#include "services/RateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ServicesFixture.h"

namespace ServicesTests {
namespace {

using Brickfold::Scripts::Services::RateController;
using Brickfold::Scripts::Services::ReviewClient;

// A store that answers when the test says so, with what the test says.
class ScriptedStore : public ReviewClient {
public:
    void RequestReviewFlow(RequestDone done) override { pendingRequest = std::move(done); }
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override {
        launchedWith = info.storeLink;
        pendingLaunch = std::move(done);
    }
    RequestDone pendingRequest;
    LaunchDone pendingLaunch;
    // Empty until a launch happens, so a missing launch differs from one with an empty link.
    std::optional<std::string> launchedWith;
};

class RateControllerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto owned = std::make_unique<ScriptedStore>();
        // The controller takes ownership below. This plain pointer is valid only while the
        // controller holds the client, so it must not be used after SetReviewClient is called
        // again.
        store = owned.get();
        Rate().SetReviewClient(std::move(owned));
        // Three practice wins make the question due, so tests can start the flow directly.
        player->SetWinRound(3);
    }
    void TearDown() override {
        Rate().SetReviewClient(nullptr);
        ServicesFixture::TearDown();
    }
    static RateController& Rate() { return RateController::Instance(); }

    ScriptedStore* store = nullptr;
};

// Due at exactly 3 and not from 3 on: 4 and 9 must give false. Preparing checks the count again,
// so a late call asks the store for nothing.
TEST_F(RateControllerTest, TheQuestionIsDueOnlyAtThreePracticeWins) {
    for (int wins : {0, 2, 3, 4, 9}) {
        player->SetWinRound(wins);
        EXPECT_EQ(Rate().CheckRateOpen(), wins == 3) << wins;
    }
    player->SetWinRound(4);
    Rate().PreparePlayerReivewInfo();
    EXPECT_FALSE(store->pendingRequest) << "no longer due: no review flow";
}

TEST_F(RateControllerTest, ATicketIsKeptUntilTheLaunchedFlowEnds) {
    for (bool launched : {true, false}) {
        Rate().PreparePlayerReivewInfo();
        ASSERT_TRUE(store->pendingRequest);
        // The exchange empties the stored callback before running it, so the check at the top of
        // the second round can only pass with a new request.
        std::exchange(store->pendingRequest, nullptr)(ReviewClient::ReviewInfo{"ticket"}, "");
        ASSERT_TRUE(Rate().GetReviewInfo().has_value());
        EXPECT_FALSE(store->launchedWith) << "the launch is a step of its own";
        Frames(1);
        EXPECT_EQ(store->launchedWith, "ticket");
        // The ticket goes away whether the launch succeeded or was refused, hence the two rounds.
        std::exchange(store->pendingLaunch, nullptr)(launched, launched ? "" : "refused");
        EXPECT_FALSE(Rate().GetReviewInfo().has_value()) << launched;
        store->launchedWith.reset();
    }
}

TEST_F(RateControllerTest, AFailedRequestEndsTheFlowSilently) {
    Rate().PreparePlayerReivewInfo();
    std::exchange(store->pendingRequest, nullptr)(std::nullopt, "no store");
    // A launch would come one frame after a ticket, so two frames are enough to show there is
    // none.
    Frames(2);
    EXPECT_FALSE(Rate().GetReviewInfo().has_value());
    EXPECT_FALSE(store->launchedWith);
}

TEST_F(RateControllerTest, TheDesktopStoreOpensTheStoreLink) {
    Rate().SetReviewClient(nullptr);
    // With the scripted client removed, Init leaves the controller with the desktop's store.
    Rate().Init();
    Rate().PreparePlayerReivewInfo();
    Frames(3);
    ASSERT_EQ(platform.opened.size(), 1u);
    EXPECT_EQ(platform.opened[0], "https://store.example/app?id=7");
    EXPECT_FALSE(Rate().GetReviewInfo().has_value());
    EXPECT_TRUE(log.Has({"RateController: the review flow ended"}));

    // Without a store link the ticket request fails and nothing opens.
    assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json", "{}");
    Brickfold::BuildSettings::Reload();
    Rate().PreparePlayerReivewInfo();
    Frames(3);
    // Still the one link from the first half.
    EXPECT_EQ(platform.opened.size(), 1u);
    EXPECT_TRUE(log.Has({"RateController: no review ticket"}));
}

}  // namespace
}  // namespace ServicesTests
