// The statistics window on the real templates: the figures of each mode,
// the bars, the countdown after a finished daily, the reset with its
// confirmation and the practice statistics share.

#include <gmock/gmock.h>

#include <regex>

#include "FakeShareService.h"
#include "ScreenFixture.h"
#include "core/GameStatisticsView.h"
#include "core/ResetStatisticsView.h"
#include "core/ShareComponent.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "services/NativeManager.h"

namespace ScreenTests {
namespace {

using Orvane::UI::GameStatisticsView;
using Orvane::UI::ResetStatisticsView;
using Brickfold::Scripts::Services::NativeManager;

// Swaps the share service of the NativeManager singleton for a fake that records requests in
// shares, so a test can tap a share button and read back what would have been sent.
class GameStatisticsViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The singleton outlives each test while the fake reports into this object's shares, so
        // the service set here must be taken out again in TearDown.
        NativeManager::Instance().SetShareService(std::make_unique<CoreTests::FakeShareService>(shares));
    }
    void TearDown() override {
        NativeManager::Instance().SetShareService(nullptr);
        ScreenFixture::TearDown();
    }

    // Taps the statistics button of the screen and lets one second pass so that the window has
    // opened. The result can be null, which callers check themselves: gtest's fatal assertions
    // need a function returning void, so a failed tap is only recorded here.
    GameStatisticsView* OpenStatistics() {
        EXPECT_TRUE(Tap(Screen()->statistics));
        Step(1.0);
        return ui->GetUI<GameStatisticsView>();
    }

    // Seven practice games, three won, with wins in 5, 5, 6 guesses ...
    void PlayPracticeRecord() {
        // These totals supply the played, win rate and streak figures, while the guess counts
        // added below supply the bars.
        player->SetTotalPlayedRound(7);
        player->SetWinRound(3);
        player->SetMaxStreak(2);
        const int wins[] = {5, 5, 6, 6, 6, 6, 6, 7};
        // The tally is two wins at 5 guesses, five at 6 and one at 7. The first of the six bars
        // stands for 4 guesses and the last for 9, so the bars read 0, 2, 5, 1, 0, 0.
        for (int guesses : wins) player->AddGuessWinRound(guesses, GameMode::Practice);
    }

    // Keeps the order of the bars, so ElementsAre can check them one by one from the fewest
    // guesses to the most.
    static std::vector<float> Widths(const GameStatisticsView& view) {
        std::vector<float> widths;
        for (const Engine::RectTransform* bar : view.guessBgRects) widths.push_back(bar->sizeDelta.x);
        return widths;
    }
    static std::vector<std::string> Sprites(const GameStatisticsView& view) {
        std::vector<std::string> sprites;
        for (const Engine::Image* bar : view.guessBgImages) sprites.push_back(SpriteOf(bar));
        return sprites;
    }

    std::vector<Brickfold::Scripts::Services::ShareService::Request> shares;
};

TEST_F(GameStatisticsViewTest, TheWindowBindsEveryElementOfItsTemplate) {
    StartPractice();
    GameStatisticsView* view = OpenStatistics();
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(view->GetMissingElements(), ::testing::IsEmpty());
    EXPECT_NE(view->greenBgSprite, nullptr);
    EXPECT_NE(view->orangeBgSprite, nullptr);
    EXPECT_NE(view->greyBgSprite, nullptr);
    ASSERT_TRUE(Tap(view->resetBtn));
    Step(1.0);
    ResetStatisticsView* confirm = ui->GetUI<ResetStatisticsView>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_THAT(confirm->GetMissingElements(), ::testing::IsEmpty());
}

TEST_F(GameStatisticsViewTest, BarsAndWinRateFollowThePracticeRecord) {
    // The rate is cut down to a whole percent, not rounded: 3 of 7 is 42.86 and gives 42. With no
    // games played it is 0 instead of a division by zero.
    EXPECT_EQ(GameStatisticsView::WinRate(3, 7), 42);
    EXPECT_EQ(GameStatisticsView::WinRate(0, 0), 0);
    EXPECT_EQ(GameStatisticsView::WinRate(1, 1), 100);

    StartPractice();
    GameStatisticsView* view = OpenStatistics();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->winPercentText->GetText(), "0");
    // With no wins recorded, the bars keep the minimum width of 80 and the grey sprite.
    EXPECT_THAT(Widths(*view), ::testing::Each(80.0f));
    EXPECT_THAT(Sprites(*view), ::testing::Each(std::string("tex_stat_bar_grey")));
    ASSERT_TRUE(Tap(view->closeBtn));
    // Closing may either drop the window or keep it with the status Close, and both are accepted.
    const GameStatisticsView* closed = ui->GetUI<GameStatisticsView>();
    EXPECT_TRUE(closed == nullptr || closed->windowStatus == Orvane::UI::UIWindowBase::WindowStatus::Close);

    PlayPracticeRecord();  // counts 0, 2, 5, 1, 0, 0
    view = OpenStatistics();
    EXPECT_EQ(view->titleText->GetText(), "Practice Statistics");
    EXPECT_EQ(view->playedText->GetText(), "7");
    EXPECT_EQ(view->winPercentText->GetText(), "42");
    EXPECT_EQ(view->maxStreakText->GetText(), "2");
    // The largest count fills the full 830 and the others scale with it: these widths fit 100 +
    // 730 * count / 5, so 2 gives 392 and 1 gives 246. A count of zero falls back to 80.
    EXPECT_THAT(Widths(*view), ::testing::ElementsAre(80, 392, 830, 246, 80, 80));
    EXPECT_EQ(view->guessRoundTexts[2]->GetText(), "5");
    EXPECT_THAT(Sprites(*view), ::testing::ElementsAre("tex_stat_bar_grey", "tex_stat_bar_green", "tex_stat_bar_green",
                                                      "tex_stat_bar_green", "tex_stat_bar_grey", "tex_stat_bar_grey"));
    EXPECT_FALSE(view->nextDailyPanel->IsActiveInHierarchy());
    EXPECT_EQ(view->uiRoot->Rect().anchoredPosition.y, 5);

    // Set while the window is still open, then the window is closed and opened again so that it
    // picks its sprites afresh. Bar 1 has two wins, so it shows the colour of a filled bar.
    player->SetBlindMode(true);
    ASSERT_TRUE(Tap(view->closeBtn));
    view = OpenStatistics();
    EXPECT_EQ(Sprites(*view)[1], "tex_stat_bar_orange");
}

TEST_F(GameStatisticsViewTest, AFinishedDailyOpensTheStatisticsWithTheCountdownToMidnight) {
    StartDaily();
    GameStatisticsView* view = OpenStatistics();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleText->GetText(), "Daily Statistics");
    EXPECT_FALSE(view->nextDailyPanel->IsActiveInHierarchy()) << "today's puzzle is not finished yet";
    // The window content sits at 75 in daily mode, against 5 in practice mode.
    EXPECT_EQ(view->uiRoot->Rect().anchoredPosition.y, 75);
    ASSERT_TRUE(Tap(view->closeBtn));

    SolveAllAfter(0);
    Step(2.0);
    ASSERT_NE(WinView(), nullptr);
    ASSERT_TRUE(Tap(WinView()->nextWordBtn));
    Game().ChangeGameMode(GameMode::Daily);  // turning back opens the window by itself
    Step(1.0);
    view = ui->GetUI<GameStatisticsView>();
    ASSERT_EQ(view->windowStatus, Orvane::UI::UIWindowBase::WindowStatus::Open);
    EXPECT_EQ(view->playedText->GetText(), "1");
    EXPECT_EQ(view->winPercentText->GetText(), "100");
    EXPECT_EQ(view->currentStreakText->GetText(), "1");
    EXPECT_EQ(view->maxStreakText->GetText(), "1");
    // Solving all four boards without a miss takes four guesses, which lands in the first bar.
    EXPECT_EQ(view->guessRoundTexts[0]->GetText(), "1");
    ASSERT_TRUE(view->nextDailyPanel->IsActiveInHierarchy());
    // 10:00 UTC and a few seconds: just under fourteen hours to midnight.
    EXPECT_TRUE(std::regex_match(view->nextDailyTimeText->GetText(), std::regex("13:59:[0-5][0-9]")))
        << view->nextDailyTimeText->GetText();
}

TEST_F(GameStatisticsViewTest, TheResetAsksFirstAndClearsOnlyTheCurrentMode) {
    PlayPracticeRecord();
    player->SetTotalPlayedDailyGameRound(4);
    player->SetWinDailyGameRound(3);
    // Six guesses also occur in the practice record, so clearing the wrong mode's count would show
    // up below.
    player->AddGuessWinRound(6, GameMode::Daily);
    player->SetTotalWinGameInEveryMode(9);
    StartPractice();
    GameStatisticsView* view = OpenStatistics();
    ASSERT_TRUE(Tap(view->resetBtn));
    Step(1.0);
    ResetStatisticsView* confirm = ui->GetUI<ResetStatisticsView>();
    ASSERT_TRUE(Tap(confirm->cancel));
    Step(1.0);
    EXPECT_EQ(player->GetTotalPlayedRound(), 7);
    EXPECT_EQ(view->playedText->GetText(), "7");

    ASSERT_TRUE(Tap(view->resetBtn));
    Step(1.0);
    // Uses the pointer from the first opening, so the confirmation window has to be the same
    // object when it opens a second time.
    ASSERT_TRUE(Tap(confirm->reset));
    Step(1.0);
    // The statistics window stays open behind the confirmation and must refresh itself, since
    // nobody reopens it here.
    EXPECT_EQ(view->playedText->GetText(), "0");
    EXPECT_EQ(view->winPercentText->GetText(), "0");
    EXPECT_THAT(Widths(*view), ::testing::Each(80.0f));
    EXPECT_EQ(player->GetWinRound(), 0);
    EXPECT_EQ(player->GetMaxStreak(), 0);
    EXPECT_EQ(player->GetGuessWinRound(6, GameMode::Practice), 0);
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 4);
    EXPECT_EQ(player->GetWinDailyGameRound(), 3);
    EXPECT_EQ(player->GetGuessWinRound(6, GameMode::Daily), 1);
    EXPECT_EQ(player->GetTotalWinGameInEveryMode(), 9);

    // The record on disk says the same.
    Brickfold::Scripts::Proxies::UserProxy reloaded;
    // A second proxy loads the stored record when it registers, so these checks cannot be
    // satisfied by values that only changed in the memory of player.
    reloaded.OnRegister();
    EXPECT_EQ(reloaded.GetTotalPlayedRound(), 0);
    EXPECT_EQ(reloaded.GetTotalPlayedDailyGameRound(), 4);
}

TEST_F(GameStatisticsViewTest, ThePracticeShareIsTheStatisticsTextWithoutAPicture) {
    PlayPracticeRecord();
    StartPractice();
    GameStatisticsView* view = OpenStatistics();
    ASSERT_TRUE(Tap(view->share));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].picture, nullptr);
    EXPECT_EQ(shares[0].title, "Tessary");
    // The arguments are games played, win rate and longest streak of the practice record. The
    // wording is pinned first, then the request must carry that text as wrapped by
    // StatisticShareText.
    const std::string stats = Orvane::UI::ShareComponent::StatisticsText(7, 42, 2);
    EXPECT_EQ(stats,
              "Check out my all time Tessary! stats!\n\U0001F524 7 Times Guessed\n\U0001F3C6 42% Win Rate\n"
              "\U0001F3C5 Max Streak: 2");
    EXPECT_EQ(shares[0].text, NativeManager::StatisticShareText(stats));
}

}  // namespace
}  // namespace ScreenTests
