// The result and lose windows at the end of real games played on the game
// screen: titles, words, plates and guess counts, the next-game button by
// mode, giving up and the revive that waits for the ads.

#include <gmock/gmock.h>

#include "ScreenFixture.h"
#include "core/ThemePalette.h"
#include "engine/Button.h"
#include "engine/FramePacer.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tables/I18N.h"
#include "ui/CommonFloatTipsUI.h"

namespace ScreenTests {
namespace {

class GameResultViewTest : public ScreenFixture {
protected:
    // The ribbons and info bars the result window swaps between, in the
    // second default atlas (the fixture's game atlas lacks them).
    void SetUp() override {
        // The eight sprites stand side by side in steps of 20, so the last one runs from 140 to
        // 160 and fits the 256 by 32 sheet. Each comes as a light and a dark variant, ending in l
        // and d.
        assets.WriteAtlas("Assets/Game/GameRes/Atlas/atlas_events.spriteatlas", 256, 32,
                          {{"tex_title_ribbon_l", 0, 0, 20, 20},
                           {"tex_title_ribbon_d", 20, 0, 20, 20},
                           {"tex_best_title_bg_l", 40, 0, 20, 20},
                           {"tex_best_title_bg_d", 60, 0, 20, 20},
                           {"tex_win_info_bg_l", 80, 0, 20, 20},
                           {"tex_win_info_bg_d", 100, 0, 20, 20},
                           {"tex_win_blue_l", 120, 0, 20, 20},
                           {"tex_win_blue_d", 140, 0, 20, 20}});
        // Runs after the atlas is written, so the file is already there when the base fixture sets
        // up the screen.
        ScreenFixture::SetUp();
    }

    // Ends the game's one-second timer and the window's enter animation.
    void WaitForWindow() { Step(2.0); }

    // All three lists are in board order and need an entry for each board, as they are indexed
    // without a check. An unsolved board hides its number, yet the text behind it must still hold
    // that board's guess count.
    void ExpectPlates(const std::vector<Engine::Image*>& plates, const std::vector<Engine::Text*>& numbers,
                      const std::vector<bool>& solved) {
        for (size_t i = 0; i < OrvaneGame::BOARD_ORDER.size(); ++i) {
            const WordPos board = OrvaneGame::BOARD_ORDER[i];
            EXPECT_EQ(SpriteOf(plates[i]), solved[i] ? "tex_win_word_bg" : "tex_lose_word_bg") << i;
            EXPECT_EQ(Shown(numbers[i]), solved[i]) << i;
            EXPECT_EQ(numbers[i]->GetText(), std::to_string(Game().GetGuessCount(board))) << i;
        }
    }
};

// Opens both windows directly, without playing to an end, to check the templates alone. A renamed
// or removed element turns up by name in the list of missing ones.
TEST_F(GameResultViewTest, BothWindowsBindEveryElementOfTheirTemplates) {
    StartPractice();
    GameWinView* win = ui->OpenUIWindow<GameWinView>({}, false);
    ASSERT_NE(win, nullptr);
    EXPECT_THAT(win->GetMissingElements(), ::testing::IsEmpty());
    GameLoseView* lose = ui->OpenUIWindow<GameLoseView>({}, false);
    ASSERT_NE(lose, nullptr);
    EXPECT_THAT(lose->GetMissingElements(), ::testing::IsEmpty());
    EXPECT_FALSE(win->allImages.empty());
    EXPECT_FALSE(lose->allImages.empty());
}

TEST_F(GameResultViewTest, APracticeWinShowsExcellentTheWordsAndTheCountsAndNextWordStartsANewGame) {
    StartPractice();
    // Plain auto makes this a copy, so it still holds the finished game's words when they are
    // compared with the next game's further down.
    const auto words = Game().GetRandWordDict();
    SolveAllAfter(2);
    WaitForWindow();
    GameWinView* win = WinView();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->title->GetText(), "Excellent");
    EXPECT_EQ(win->guessInfo->GetText(), "You are playing great!");
    EXPECT_TRUE(win->vfx->IsActiveInHierarchy());
    EXPECT_TRUE(Shown(win->share));
    EXPECT_EQ(win->nextWordBtnText->GetText(), "Next Word");
    const std::vector<Engine::Text*> texts = win->WordTexts();
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->GetText(), words.at(OrvaneGame::BOARD_ORDER[i]));
    ExpectPlates(win->Plates(), win->NumTexts(), {true, true, true, true});
    // Two misses come first, then one answer per board, so the boards are solved on guesses 3, 4,
    // 5 and 6. The first and last plates show the two ends of that run.
    EXPECT_EQ(win->leftTopNumText->GetText(), "3");
    EXPECT_EQ(win->rightBottomNumText->GetText(), "6");
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_game_win.mp3"), 1u);
    EXPECT_FALSE(OrvaneGame::SaveManager::Instance().IsPracticeDataValid());

    // After the tap WinView finds no open window, but the object itself lives on, which is why win
    // can still be read to see that its effect was switched off.
    ASSERT_TRUE(Tap(win->nextWordBtn));
    EXPECT_EQ(WinView(), nullptr);
    EXPECT_FALSE(win->vfx->GetActiveSelf());
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_NE(Game().GetRandWordDict(), words);
    EXPECT_EQ(notifications->Count("refresh.game.ui.when.restart"), 1u);
}

// A lost daily game goes straight to the result window, with the same sound as a win but without
// the effect. Its button leads to practice because the day's puzzle cannot be played again, and
// the finished daily save must survive.
TEST_F(GameResultViewTest, ADailyLossWithThreeSolvedIsSoCloseAndItsButtonSwitchesToPractice) {
    StartDaily();
    LoseWithThreeSolved();
    WaitForWindow();
    EXPECT_EQ(LoseView(), nullptr) << "a daily loss has no revive";
    GameWinView* win = WinView();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->title->GetText(), "So Close!");
    EXPECT_EQ(win->guessInfo->GetText(), "Better Luck Next Time!");
    EXPECT_FALSE(win->vfx->IsActiveInHierarchy());
    ExpectPlates(win->Plates(), win->NumTexts(), {true, true, true, false});
    EXPECT_EQ(win->nextWordBtnText->GetText(), "Practice Mode");
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_game_win.mp3"), 1u);
    EXPECT_TRUE(OrvaneGame::SaveManager::Instance().IsDailyDataValid()) << "the finished daily game stays saved";

    const size_t modeUpdates = notifications->Count("update.mode.btn");
    ASSERT_TRUE(Tap(win->nextWordBtn));
    EXPECT_EQ(WinView(), nullptr);
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_GT(notifications->Count("update.mode.btn"), modeUpdates);
}

// The title depends only on the number of solved boards, so it is checked without opening a
// window. One and none share a title.
TEST_F(GameResultViewTest, TitlesFollowTheNumberOfSolvedBoards) {
    EXPECT_STREQ(GameWinView::TitleFor(4), "Excellent");
    EXPECT_STREQ(GameWinView::TitleFor(3), "So Close!");
    EXPECT_STREQ(GameWinView::TitleFor(2), "Good!");
    EXPECT_STREQ(GameWinView::TitleFor(1), "Not Bad!");
    EXPECT_STREQ(GameWinView::TitleFor(0), "Not Bad!");
}

// Follows the practice loss through both windows: the lose window counts nothing, its next button
// counts the loss and clears the save, and the result window then leads to a new game. The final
// check pins that the second button does not count the round again.
TEST_F(GameResultViewTest, GivingUpCountsThePracticeLossOnceAndTheResultLeadsToANewGame) {
    StartPractice();
    const int played = player->GetTotalPlayedRound();
    player->SetCurrentStreak(3);
    LoseWithThreeSolved();
    WaitForWindow();
    GameLoseView* lose = LoseView();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(WinView(), nullptr);
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_game_lose.mp3"), 1u);
    ExpectPlates(lose->Plates(), lose->NumTexts(), {true, true, true, false});
    EXPECT_EQ(player->GetTotalPlayedRound(), played) << "not counted before the player gives up";

    ASSERT_TRUE(Tap(lose->nextWordBtn));
    EXPECT_EQ(player->GetTotalPlayedRound(), played + 1);
    EXPECT_EQ(player->GetCurrentStreak(), 0);
    EXPECT_FALSE(OrvaneGame::SaveManager::Instance().IsPracticeDataValid());
    EXPECT_EQ(LoseView(), nullptr);
    // The result window does not open in the same frame as the tap on the lose window; this gives
    // it time to appear.
    Step(1.0);
    GameWinView* win = WinView();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->title->GetText(), "So Close!");
    ExpectPlates(win->Plates(), win->NumTexts(), {true, true, true, false});

    const auto words = Game().GetRandWordDict();
    ASSERT_TRUE(Tap(win->nextWordBtn));
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_NE(Game().GetRandWordDict(), words);
    EXPECT_EQ(player->GetTotalPlayedRound(), played + 1);
}

TEST_F(GameResultViewTest, TheColourBlindRibbonAndInfoBarFollowTheModesAndLeaveWithColourBlindMode) {
    StartPractice();
    SolveAllAfter(0);
    WaitForWindow();
    GameWinView* win = WinView();
    ASSERT_NE(win, nullptr);
    // One row per combination of the two switches, with the sprites expected for it. Colour-blind
    // mode swaps both pictures for another pair, and dark mode picks the variant within the pair.
    struct Case {
        bool dark, blind;
        const char* ribbon;
        const char* infoBar;
    };
    // Last: colour-blind mode switched off again brings the usual ones back.
    const Case cases[] = {{false, false, "tex_title_ribbon_l", "tex_win_info_bg_l"},
                          {true, false, "tex_title_ribbon_d", "tex_win_info_bg_d"},
                          {true, true, "tex_best_title_bg_d", "tex_win_blue_d"},
                          {false, true, "tex_best_title_bg_l", "tex_win_blue_l"},
                          {true, false, "tex_title_ribbon_d", "tex_win_info_bg_d"}};
    for (const Case& c : cases) {
        player->SetDarkMode(c.dark);
        player->SetBlindMode(c.blind);
        // The skin is applied by hand after each change, so the same open window goes through all
        // the rows. That also shows that sprites left from the previous row are replaced.
        win->SkinUpdate();
        EXPECT_EQ(SpriteOf(win->titleBg), c.ribbon) << c.dark << c.blind;
        EXPECT_EQ(SpriteOf(win->guessInfoBg), c.infoBar) << c.dark << c.blind;
    }
}

TEST_F(GameResultViewTest, TheLoseCardTakesTheResultColoursAndMarksOnlyTheUnsolvedPlates) {
    StartPractice();
    LoseWithThreeSolved();
    WaitForWindow();
    GameLoseView* lose = LoseView();
    ASSERT_NE(lose, nullptr);
    ASSERT_EQ(lose->unsolvedMarks.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(lose->unsolvedMarks[i], nullptr) << i;
        // Three boards are solved in board order, so index 3 is the one left over and the only one
        // that may carry a mark.
        EXPECT_EQ(lose->unsolvedMarks[i]->IsActiveInHierarchy(), i == 3) << i;
    }
    // The expected colour is looked up in the palette by role, so a new shade there does not break
    // the test; only a window that uses another role does.
    EXPECT_EQ(lose->bg->GetColor(), Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::ResultCard, Orvane::UI::ThemeId::Light));
    player->SetDarkMode(true);
    lose->SkinUpdate();
    EXPECT_EQ(lose->bg->GetColor(), Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::ResultCard, Orvane::UI::ThemeId::Dark));
}

// The card aside and back by each way, on both windows; the window stays
// open through it all and its buttons work once the card is back.
TEST_F(GameResultViewTest, TheCardGoesAsideAndComesBackWhileTheWindowStaysOpen) {
    using Orvane::UI::GameResultViewBase;
    // The frame after the key press lets the window handle it before the test goes on.
    auto back = [this] {
        Engine::Input::Main().PressKey(Engine::Key::Escape);
        Frame();
    };
    // A point on the dimming above the card.
    auto tapDimming = [this](GameResultViewBase* view) {
        Engine::Vec2 corners[4];
        view->bgMask->GetGameObject()->Rect().GetWorldCorners(corners);
        // Opposite corners are sorted, so the result does not depend on which of them is the upper
        // one. The tap lands 3 percent below the top edge: with bottom 0 and top 1000, at 970.
        const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
        Engine::Input::Main().TapWorld({(corners[0].x + corners[2].x) / 2, top - 0.03f * (top - bottom)});
        Frame();
    };
    // Pairs the action that puts the card aside with the one that brings it back, plus a name for
    // the failure message.
    struct Way {
        const char* name;
        std::function<void(GameResultViewBase*)> aside, bringBack;
    };
    // The buttons are two different elements, while the dimming and the back key do both jobs by
    // turns. The last pair holds back by reference, so the table must not outlive this test body.
    const std::vector<Way> ways = {
        {"buttons", [this](GameResultViewBase* v) { Tap(v->asideBtn); }, [this](GameResultViewBase* v) { Tap(v->showResultBtn); }},
        {"taps on the dimming", tapDimming, tapDimming},
        {"the back key", [&](GameResultViewBase*) { back(); }, [&](GameResultViewBase*) { back(); }},
    };
    auto check = [&](GameResultViewBase* view) {
        // Noted before the card first moves. Comparing with it after each way back also catches a
        // small offset that would add up over the three rounds.
        const Engine::Vec2 home = view->uiRoot->Rect().anchoredPosition;
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            way.aside(view);
            Step(GameResultViewBase::ASIDE_SECONDS / 2);
            EXPECT_LT(view->uiRoot->Rect().anchoredPosition.y, home.y) << "the card slides down";
            // Completes the slide begun above; the two extra frames keep the check from falling on
            // the last moment of the movement.
            Step(GameResultViewBase::ASIDE_SECONDS / 2 + 2 * FRAME);
            EXPECT_TRUE(view->IsAside());
            EXPECT_FALSE(view->uiRoot->IsActiveInHierarchy()) << "gone, and it takes no taps";
            EXPECT_FLOAT_EQ(view->bgMask->GetColor().a, 0.0f) << "the boards are seen undimmed";
            EXPECT_TRUE(Shown(view->showResultBtn));
            // Going aside is not closing: the status must stay Open, or the buttons would have no
            // window to come back to.
            EXPECT_EQ(view->windowStatus, Orvane::UI::UIWindowBase::WindowStatus::Open);

            way.bringBack(view);
            Step(GameResultViewBase::ASIDE_SECONDS + 2 * FRAME);
            EXPECT_FALSE(view->IsAside());
            EXPECT_TRUE(view->uiRoot->IsActiveInHierarchy());
            EXPECT_EQ(view->uiRoot->Rect().anchoredPosition, home);
            EXPECT_FLOAT_EQ(view->bg->GetColor().a, 1.0f);
            EXPECT_FLOAT_EQ(view->bgMask->GetColor().a, 0.7f);
            EXPECT_FALSE(Shown(view->showResultBtn));
        }
    };

    StartPractice();
    LoseWithThreeSolved();
    WaitForWindow();
    GameLoseView* lose = LoseView();
    ASSERT_NE(lose, nullptr);
    const int played = player->GetTotalPlayedRound();
    // Run in the lose window first, with the round count noted before. Escape and the taps must
    // not be taken for giving up, so nothing is counted and the sound is not played again.
    check(lose);
    EXPECT_EQ(LoseView(), lose);
    EXPECT_EQ(player->GetTotalPlayedRound(), played) << "nothing counted";
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_game_lose.mp3"), 1u);

    ASSERT_TRUE(Tap(lose->nextWordBtn));
    Step(1.0);
    GameWinView* win = WinView();
    ASSERT_NE(win, nullptr);
    check(win);
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_game_win.mp3"), 1u);
    ASSERT_TRUE(Tap(win->nextWordBtn));
    EXPECT_EQ(WinView(), nullptr);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);

    // Reopened after being left aside, the card is in place again; while it
    // comes in it does not go aside.
    SolveAllAfter(0);
    // Just past the one-second delay, so the window is open but its enter animation is still
    // running. Putting the card aside is refused now and accepted a second later.
    Step(1.0 + FRAME);
    ASSERT_EQ(WinView(), win);
    win->SetAside(true);
    EXPECT_FALSE(win->IsAside()) << "not while the window comes in";
    Step(1.0);
    win->SetAside(true);
    Step(1.0);
    ASSERT_TRUE(win->IsAside());
    // Closed while the card is aside, which is the state a later opening could inherit. The next
    // win shows the same window object, and it must start with the card in place and the show
    // button hidden.
    ui->CloseUIWindow(win, false);
    StartPractice();
    SolveAllAfter(0);
    WaitForWindow();
    EXPECT_FALSE(win->IsAside());
    EXPECT_TRUE(win->uiRoot->IsActiveInHierarchy());
    EXPECT_FALSE(Shown(win->showResultBtn));
}

TEST_F(GameResultViewTest, TheStarsOfAnAllSolvedResultTwinkleThenSettleAndTheScreenStopsDrawing) {
    StartPractice();
    SolveAllAfter(0);
    Step(1.0 + FRAME);
    GameWinView* win = WinView();
    ASSERT_NE(win, nullptr);
    // The test picks the child at index 1, so there must be at least two.
    ASSERT_GT(win->vfx->GetChildCount(), 1u);
    Engine::GameObject* star = win->vfx->GetChild(1);
    const float rotation = star->Rect().rotation;  // the window is still coming in
    float largest = 0;
    // The peak of the twinkle falls on no fixed frame, so the largest scale over 60 frames is kept
    // and compared, instead of a single sample.
    for (int i = 0; i < 60; ++i) {
        Frame();
        largest = std::max(largest, star->Rect().localScale.x);
    }
    EXPECT_GT(largest, 1.2f) << "the star twinkles";
    // The length depends on the number of stars, so it is asked for with the child count. After it
    // no tween may be left, as a running one would keep the screen drawing; scale and rotation
    // must be back at their starting values.
    Step(GameWinView::SparkleSeconds(win->vfx->GetChildCount()));
    EXPECT_EQ(Engine::TweenManager::Main().ActiveCount(), 0u);
    EXPECT_FALSE(Engine::FramePacer::IsAnimating()) << "a settled window draws no frames";
    EXPECT_FLOAT_EQ(star->Rect().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(star->Rect().rotation, rotation);

    // With reduced motion the window fades in without zooming and the
    // stars hold still.
    ASSERT_TRUE(Tap(win->nextWordBtn));
    // Switched on between two wins, so the same window object has to drop the motion it showed
    // before.
    player->SetReduceMotion(true);
    SolveAllAfter(0);
    Step(1.0 + 3 * FRAME);
    ASSERT_EQ(WinView(), win);
    // Read while the fade is still running: the scale must already be 1 although the card is not
    // yet opaque, which tells a fade from a zoom.
    EXPECT_FLOAT_EQ(win->uiRoot->Rect().localScale.x, 1.0f);
    EXPECT_LT(win->bg->GetColor().a, 1.0f) << "still fading in";
    Step(1.0);
    EXPECT_TRUE(win->vfx->IsActiveInHierarchy());
    EXPECT_FALSE(Engine::TweenManager::Main().IsTweening(star));

    // Aside, the card only fades.
    const Engine::Vec2 home = win->uiRoot->Rect().anchoredPosition;
    win->SetAside(true);
    Step(Orvane::UI::GameResultViewBase::ASIDE_SECONDS / 2);
    // Halfway through, the card is fainter but has not moved, unlike the slide in the test above.
    // It still ends inactive, so it takes no taps.
    EXPECT_EQ(win->uiRoot->Rect().anchoredPosition, home);
    EXPECT_LT(win->bg->GetColor().a, 1.0f);
    Step(Orvane::UI::GameResultViewBase::ASIDE_SECONDS);
    EXPECT_TRUE(win->IsAside());
    EXPECT_FALSE(win->uiRoot->IsActiveInHierarchy());
}

// With no video to show, the tap must change nothing in the game: it stays lost, the lose window
// stays open, and a single floating tip gives the reason.
TEST_F(GameResultViewTest, ReviveWithNoAdReadySaysSoAndLeavesTheLoseWindowOpen) {
    StartPractice();
    LoseWithThreeSolved();
    WaitForWindow();
    GameLoseView* lose = LoseView();
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(Tap(lose->reviveBtn));
    EXPECT_EQ(LoseView(), lose);
    EXPECT_EQ(Game().GetGameState(), GameState::Lose);
    std::vector<Orvane::UI::CommonFloatTipsUI*> tips;
    Engine::Scene::Current().Find("UIRoot")->GetComponentsInChildren(tips, false);
    ASSERT_EQ(tips.size(), 1u) << "the player is told that no video is ready";
    // The text is compared through the translation table, so the check holds whichever language is
    // active.
    EXPECT_EQ(tips[0]->tipsText->GetText(), Orvane::I18N::T("UI_COMMON_ADFAIL"));
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_ui_click.mp3"), 1u);
}

}  // namespace
}  // namespace ScreenTests
