// The game screen from its template: every element bound, the layout on
// the reference and on a tall screen, the mode buttons per mode and theme,
// the tip bubble, skipping words and the theme toggle.

#include <gmock/gmock.h>

#include <algorithm>

#include "ScreenFixture.h"
#include "app/ConstDefine.h"
#include "core/CoreGameViewMediator.h"
#include "core/Line.h"
#include "core/ThemePalette.h"
#include "engine/Button.h"
#include "engine/Toggle.h"
#include "ui/UIBase.h"

namespace ScreenTests {
namespace {

using Brickfold::Scripts::ConstDefine;
using Orvane::UI::KeyboardKey;
using Orvane::UI::Line;

constexpr Engine::Color SELECTED{0.16862746f, 0.8156863f, 0.64705884f};

void ExpectColor(const Engine::Graphic* graphic, Engine::Color expected, const std::string& what) {
    ASSERT_NE(graphic, nullptr) << what;
    const Engine::Color c = graphic->GetColor();
    EXPECT_NEAR(c.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(c.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(c.b, expected.b, 1e-4) << what;
}

// An element's rectangle in reference pixels of the canvas.
Engine::Rect CanvasRect(const Engine::RectTransform& rect) {
    Engine::Vec2 corners[4];
    rect.GetWorldCorners(corners);
    const Engine::Vec3 low = Orvane::UI::UIBase::WorldPosToUIPos({corners[0].x, corners[0].y, 0});
    const Engine::Vec3 high = Orvane::UI::UIBase::WorldPosToUIPos({corners[2].x, corners[2].y, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

class CoreGameViewTest : public ScreenFixture {};

TEST_F(CoreGameViewTest, OpeningTheScreenBindsEveryElementAndHandsTheBoardsToTheGame) {
    StartPractice();
    CoreGameView* screen = Screen();
    EXPECT_THAT(screen->GetMissingElements(), ::testing::IsEmpty());
    for (const auto* lines : {&screen->leftTopLines, &screen->rightTopLines, &screen->leftBottomLines,
                              &screen->rightBottomLines})
        EXPECT_EQ(lines->size(), static_cast<size_t>(ROWS));
    for (size_t b = 0; b < OrvaneGame::BOARD_ORDER.size(); ++b) {
        const auto& lines = Game().GetLinesDict().at(OrvaneGame::BOARD_ORDER[b]);
        ASSERT_EQ(lines.size(), static_cast<size_t>(ROWS));
        for (const Line* line : lines) EXPECT_EQ(line->wordPos, OrvaneGame::BOARD_ORDER[b]);
    }
    EXPECT_EQ(Game().keyboardController, screen->keyboardController);
    EXPECT_EQ(Game().allKeys.size(), 28u);
    EXPECT_EQ(Game().allLetterKeys.size(), 26u);
    EXPECT_NE(screen->keyboardController->FindKey("Enter"), nullptr);
    EXPECT_NE(screen->keyboardController->FindKey("Backspace"), nullptr);
    EXPECT_EQ(log.Count({"template element"}), 0u);
}

TEST_F(CoreGameViewTest, TheReferenceLayoutKeepsBoardsKeysAndButtonsApartAndOnScreen) {
    StartPractice();
    CoreGameView* screen = Screen();
    // The canvas root's origin is the middle of the screen.
    const Engine::Rect canvas{-540, -960, 1080, 1920};
    auto inside = [&](const Engine::Rect& r) {
        return r.x >= canvas.x - 0.5f && r.XMax() <= canvas.XMax() + 0.5f && r.y >= canvas.y - 0.5f &&
               r.YMax() <= canvas.YMax() + 0.5f;
    };
    const Engine::Rect keyboardPanel = CanvasRect(screen->keyboardBg->GetGameObject()->Rect());
    std::vector<Engine::Rect> keys;
    for (KeyboardKey* key : Game().allKeys) {
        const Engine::Rect r = CanvasRect(key->GetGameObject()->Rect());
        EXPECT_GE(r.height, 90.0f) << key->GetKeyCharacter();
        EXPECT_TRUE(r.x >= keyboardPanel.x && r.XMax() <= keyboardPanel.XMax() && r.y >= keyboardPanel.y &&
                    r.YMax() <= keyboardPanel.YMax())
            << key->GetKeyCharacter();
        for (const Engine::Rect& other : keys) EXPECT_FALSE(Overlap(r, other)) << key->GetKeyCharacter();
        keys.push_back(r);
    }
    std::vector<Engine::Rect> boards;
    for (Engine::RectTransform* board : {screen->leftTop, screen->rightTop, screen->leftBottom, screen->rightBottom}) {
        const Engine::Rect r = CanvasRect(*board);
        EXPECT_TRUE(inside(r));
        EXPECT_GT(r.y, keyboardPanel.YMax());
        for (const Engine::Rect& other : boards) EXPECT_FALSE(Overlap(r, other));
        boards.push_back(r);
    }
    // Squares are square, and the buttons of the top bar sit above the boards.
    const Engine::Rect square = CanvasRect(screen->leftTopLines[0]->letterSquares[0]->GetGameObject()->Rect());
    EXPECT_NEAR(square.width, square.height, 0.01f);
    for (Engine::Component* button : std::initializer_list<Engine::Component*>{
             screen->dailyBtn, screen->practiceBtn, screen->skip, screen->theme, screen->setting, screen->statistics}) {
        const Engine::Rect r = CanvasRect(button->GetGameObject()->Rect());
        EXPECT_TRUE(inside(r));
        for (const Engine::Rect& board : boards) EXPECT_FALSE(Overlap(r, board));
    }
}

TEST_F(CoreGameViewTest, ModeButtonsFollowTheModeAndTheTheme) {
    StartPractice();
    CoreGameView* screen = Screen();
    struct Case {
        GameMode mode;
        bool dark;
        Engine::Color other, otherText;
    };
    const Case cases[] = {
        {GameMode::Practice, false, {0.84705883f, 0.8745098f, 0.8980392f}, {0.3019608f, 0.3137255f, 0.33333334f}},
        {GameMode::Daily, false, {0.84705883f, 0.8745098f, 0.8980392f}, {0.3019608f, 0.3137255f, 0.33333334f}},
        {GameMode::Practice, true, {0.25882354f, 0.2627451f, 0.33333334f}, {0.6666667f, 0.6627451f, 0.69411767f}},
        {GameMode::Daily, true, {0.25882354f, 0.2627451f, 0.33333334f}, {0.6666667f, 0.6627451f, 0.69411767f}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.mode == GameMode::Daily ? "daily" : "practice") +
                                 (c.dark ? " dark" : " light");
        player->SetDarkMode(c.dark);
        Game().SetGameMode(c.mode);
        Brickfold::Scripts::GameFacade::Instance().SendNotification("update.mode.btn");
        const bool daily = c.mode == GameMode::Daily;
        ExpectColor(daily ? screen->dailyBtn_Img : screen->practiceBtn_Img, SELECTED, what + " selected");
        ExpectColor(daily ? screen->dailyBtnText : screen->practiceBtnText, Engine::Color::White(), what);
        ExpectColor(daily ? screen->practiceBtn_Img : screen->dailyBtn_Img, c.other, what + " other");
        ExpectColor(daily ? screen->practiceBtnText : screen->dailyBtnText, c.otherText, what + " other text");
    }
}

TEST_F(CoreGameViewTest, TheDailyRedDotGoesWithTheFirstDailyGuessAndSkipShowsOnlyInPractice) {
    StartPractice();
    CoreGameView* screen = Screen();
    EXPECT_TRUE(Shown(screen->dailyRedPoint_Img));
    EXPECT_TRUE(Shown(screen->skip));

    ASSERT_TRUE(Tap(screen->dailyBtn));
    EXPECT_EQ(Game().GetGameMode(), GameMode::Daily);
    ExpectColor(screen->dailyBtn_Img, SELECTED, "daily selected after the tap");
    EXPECT_FALSE(Shown(screen->skip));
    EXPECT_TRUE(Shown(screen->dailyRedPoint_Img));
    Submit(MISSES[0]);
    EXPECT_FALSE(Shown(screen->dailyRedPoint_Img));

    ASSERT_TRUE(Tap(screen->practiceBtn));
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_TRUE(Shown(screen->skip));
    EXPECT_GE(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_ui_click.mp3"), 2u);
}

TEST_F(CoreGameViewTest, RedDotsAndEventElementsFollowThePlayerAndTheGameType) {
    StartPractice();
    CoreGameView* screen = Screen();
    EXPECT_FALSE(screen->settingRedTip1->IsActiveInHierarchy());
    player->SetHasNewAward(true);
    EXPECT_TRUE(screen->settingRedTip1->IsActiveInHierarchy());
    EXPECT_TRUE(screen->settingRedTip2->GetActiveSelf());
    player->SetHasNewAward(false);
    EXPECT_FALSE(screen->settingRedTip1->IsActiveInHierarchy());

    EXPECT_TRUE(screen->normalNode->GetActiveSelf());
    EXPECT_FALSE(screen->eventNode->GetActiveSelf());
    EXPECT_TRUE(Shown(screen->dailyBtn));
    EXPECT_FALSE(Shown(screen->eventEntry)) << "no seasonal event to enter";
    Game().SetGameType(GameType::Event);
    screen->Refresh();
    EXPECT_FALSE(screen->normalNode->GetActiveSelf());
    EXPECT_TRUE(Shown(screen->eventInfo));
    EXPECT_TRUE(Shown(screen->backLevelBtn));
    EXPECT_FALSE(Shown(screen->skip));
    EXPECT_TRUE(Shown(screen->theme));
    // The caption takes the top bar's middle: no mode button covers it.
    EXPECT_FALSE(Shown(screen->dailyBtn));
    EXPECT_FALSE(Shown(screen->practiceBtn));
    Game().SetGameType(GameType::Normal);
    screen->Refresh();
    EXPECT_TRUE(Shown(screen->dailyBtn));
    EXPECT_TRUE(Shown(screen->practiceBtn));
}

TEST_F(CoreGameViewTest, ATipFadesInWithItsTextAndOutTwoSecondsAfterItArrived) {
    StartPractice();
    CoreGameView* screen = Screen();
    EXPECT_FALSE(Shown(screen->tipsText));
    auto& facade = Brickfold::Scripts::GameFacade::Instance();

    facade.SendNotification("update.tips.text", 42);
    EXPECT_FALSE(Shown(screen->tipsText));

    facade.SendNotification("update.tips.text", std::string("Not in word list"));
    EXPECT_TRUE(Shown(screen->tipsText));
    EXPECT_EQ(screen->tipsText->GetText(), "Not in word list");
    EXPECT_FLOAT_EQ(screen->tipsBg->GetAlpha(), 0.0f);
    EXPECT_EQ(SpriteOf(screen->tipsBg), "tex_answer_bg_black");
    ExpectColor(screen->tipsText, Engine::Color::White(), "light-theme tip text");
    Step(0.4);
    EXPECT_FLOAT_EQ(screen->tipsBg->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(screen->tipsText->GetAlpha(), 1.0f);

    // A second tip within the two seconds shows its text; the first tip's
    // timer still fades the bubble out on time.
    Step(0.6);
    facade.SendNotification("update.tips.text", std::string("Not enough letters"));
    EXPECT_EQ(screen->tipsText->GetText(), "Not enough letters");
    Step(1.0 + 0.25);
    EXPECT_FLOAT_EQ(screen->tipsBg->GetAlpha(), 0.0f);
    EXPECT_FALSE(Shown(screen->tipsText));
}

TEST_F(CoreGameViewTest, TheTipOfARefusedWordHidesNoneOfTheTypedLetters) {
    StartPractice();
    CoreGameView* screen = Screen();
    auto edge = [](const Engine::GameObject& object, bool top) {
        Engine::Vec2 c[4];
        object.Rect().GetWorldCorners(c);
        return top ? std::max({c[0].y, c[1].y, c[2].y, c[3].y}) : std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    };
    // On the first row and further down: the bubble follows the rows being typed in.
    for (int guesses = 0; guesses < 3; ++guesses) {
        if (guesses > 0) Submit(MISSES[static_cast<size_t>(guesses)]);
        Step(1.0);
        Submit("QQQQQ");
        for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
            const Engine::GameObject& row = *Game().GetCurLine(wordPos)->GetGameObject();
            EXPECT_GE(edge(*screen->tipsBg->GetGameObject(), false), edge(row, true))
                << "after " << guesses << " guesses, board " << static_cast<int>(wordPos);
        }
        for (int i = 0; i < 5; ++i) Tap(screen->keyboardController->FindKey("Backspace"));
    }
}

TEST_F(CoreGameViewTest, DarkModeTipsUseTheLightBubbleWithBlackText) {
    player->SetDarkMode(true);
    StartPractice();
    CoreGameView* screen = Screen();
    Brickfold::Scripts::GameFacade::Instance().SendNotification("update.tips.text", std::string("Hello"));
    EXPECT_EQ(SpriteOf(screen->tipsBg), "tex_answer_bg_white");
    ExpectColor(screen->tipsBg, {0.9f, 0.9f, 0.9f}, "dark tip bubble");
    ExpectColor(screen->tipsText, Engine::Color::Black(), "dark tip text");
}

TEST_F(CoreGameViewTest, SkipWaitsForTheFirstGuessThenRevealsTheAnswersAndStartsANewGame) {
    StartPractice();
    CoreGameView* screen = Screen();
    const auto statistics = [&] { return std::pair{player->GetTotalPlayedRound(), player->GetCurrentStreak()}; };
    const auto before = statistics();
    const auto oldWords = Game().GetRandWordDict();

    ASSERT_TRUE(Tap(screen->skip));
    Step(5);
    EXPECT_EQ(Game().GetRandWordDict(), oldWords) << "no skip before the first guess";

    Submit(MISSES[0]);
    ASSERT_TRUE(OrvaneGame::SaveManager::Instance().IsPracticeDataValid());
    ASSERT_TRUE(Tap(screen->skip));
    EXPECT_GT(ui->GetLockTouchRefCount(), 0);
    Step(0.4);
    EXPECT_EQ(screen->leftTopText->GetText(), oldWords.at(WordPos::LeftTop));
    EXPECT_FLOAT_EQ(screen->leftTopAnswer->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(screen->rightTopAnswer->GetAlpha(), 0.0f);
    Step(0.6);
    EXPECT_EQ(screen->rightTopText->GetText(), oldWords.at(WordPos::RightTop));
    Step(1.2 + 2.0);
    EXPECT_EQ(screen->rightBottomText->GetText(), oldWords.at(WordPos::RightBottom));
    EXPECT_EQ(screen->leftTopLines[0]->GetCurWord(), "") << "rows cleared before the new game";
    Step(0.6);

    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_NE(Game().GetRandWordDict(), oldWords);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0);
    EXPECT_FLOAT_EQ(screen->leftTopAnswer->GetAlpha(), 0.0f);
    EXPECT_EQ(ui->GetLockTouchRefCount(), 0);
    EXPECT_FALSE(OrvaneGame::SaveManager::Instance().IsPracticeDataValid());
    EXPECT_EQ(statistics(), before);
}

TEST_F(CoreGameViewTest, TheThemeToggleStoresDarkModeAndReskinsTheScreen) {
    StartPractice();
    CoreGameView* screen = Screen();
    auto mediator = Brickfold::Scripts::GameFacade::Instance().RetrieveMediator<Orvane::UI::CoreGameViewMediator>(
        "CoreGameViewMediator");
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->themeToggleCount, 1) << "the starting value was taken and ignored";
    ExpectColor(screen->bgMask, Engine::Color::White(), "light background");
    const size_t clicks = notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_ui_click.mp3");

    ASSERT_TRUE(Tap(screen->theme));
    EXPECT_TRUE(player->GetDarkMode());
    EXPECT_TRUE(screen->theme->GetIsOn());
    EXPECT_EQ(log.Count({"DarMode开启: True"}), 1u);
    EXPECT_EQ(notifications->Count("play.sound", "Assets/Game/GameRes/Audios/snd_ui_click.mp3"), clicks + 1);
    ExpectColor(screen->bgMask, {0.08f, 0.08f, 0.08f}, "dark background");
    ExpectColor(screen->horGapLine, Orvane::UI::ThemePalette::DARK_GAP_LINE_VISIBLE_COLOR, "dark gap line");
    ExpectColor(screen->keyboardBg, ConstDefine::DARK_KEYBOARD_COLOR, "dark keyboard");
    ExpectColor(screen->keyboardController->FindKey("Q")->GetBackground(), ConstDefine::KEYBOARD_DARK_COLOR,
                "dark key");
    EXPECT_EQ(SpriteOf(screen->settting_Img), "tex_setting_d");
    EXPECT_EQ(SpriteOf(screen->statistics_Img), "tex_statistics_d");

    ASSERT_TRUE(Tap(screen->theme));
    EXPECT_FALSE(player->GetDarkMode());
    ExpectColor(screen->bgMask, Engine::Color::White(), "light again");
    EXPECT_EQ(SpriteOf(screen->statistics_Img), "tex_statistics_l");

    // Another screen changing the setting: the toggle follows it.
    player->SetDarkMode(true);
    Brickfold::Scripts::GameFacade::Instance().SendNotification("update.main.theme.state");
    EXPECT_TRUE(screen->theme->GetIsOn());
}

TEST_F(CoreGameViewTest, WindowsWithoutATemplateOpenNothingAndSaySo) {
    StartPractice();
    CoreGameView* screen = Screen();
    const int open = ui->GetOpenedUINum();
    EXPECT_EQ(ui->GetOpenedUINum(), open);

    // Without an event map to go to, neither way to it leaves the player on
    // an empty screen or drops the game.
    const std::string answers = Game().GetAnwsers();
    Orvane::UI::CoreGameViewMediator mediator(screen);
    mediator.OnEventEntryClick();
    mediator.OnBackLevelClick();
    // The event screens stand above the game: here the map's template
    // names a window this module does not have.
    EXPECT_EQ(log.Count({"holds no window for Orvane.UI.LevelView"}), 2u);
    EXPECT_EQ(ui->GetUI<CoreGameView>(), screen);
    EXPECT_EQ(Game().GetAnwsers(), answers);
}

TEST_F(CoreGameViewTest, PlayingTimeGrowsOnlyWhileTheGameRuns) {
    StartPractice();
    const float start = Game().GetGameTime();
    Step(1.0);
    EXPECT_NEAR(Game().GetGameTime() - start, 1.0f, 0.05f);
    Game().SetGameState(GameState::Win);
    const float stopped = Game().GetGameTime();
    Step(1.0);
    EXPECT_FLOAT_EQ(Game().GetGameTime(), stopped);
}

class TallScreenTest : public ScreenFixture {
protected:
    void SetUp() override { SetUpScreen({1080, 2400}); }
};

TEST_F(TallScreenTest, TheKeyboardRisesAndTheBoardsFillTheHeightBetweenTheMarkers) {
    StartPractice();
    CoreGameView* screen = Screen();
    const float screenBottom = -1200;
    const Engine::Rect lowestKey = CanvasRect(screen->keyboardController->FindKey("Z")->GetGameObject()->Rect());
    EXPECT_NEAR(lowestKey.y - screenBottom, 34 + 155, 0.5f);
    EXPECT_LE(CanvasRect(screen->keyboardBg->GetGameObject()->Rect()).y, screenBottom) << "no gap under the keyboard";
    const float top = CanvasRect(*screen->topBound).y;
    const float bottom = CanvasRect(*screen->bottomBound).y;
    const float middle = CanvasRect(*screen->textZone).y;
    EXPECT_NEAR(middle, (top + bottom) / 2, 0.5f);
    const Engine::Rect upper = CanvasRect(*screen->leftTop);
    const Engine::Rect lower = CanvasRect(*screen->rightBottom);
    EXPECT_NEAR(upper.height, top - middle - 20, 0.5f);
    EXPECT_LE(upper.YMax(), top);
    EXPECT_GE(upper.y, middle);
    EXPECT_LE(lower.YMax(), middle);
    EXPECT_GE(lower.y, bottom);
    EXPECT_FLOAT_EQ(screen->vertGapLine->GetGameObject()->Rect().sizeDelta.y, 2 * upper.height - 15);

    // One frame after the refresh the answer labels sit on the outer corners.
    const Engine::RectTransform& label = screen->leftTopAnswer->GetGameObject()->Rect();
    EXPECT_FLOAT_EQ(label.anchoredPosition.x, screen->leftTop->anchoredPosition.x - screen->leftTop->GetSize().x / 2);
    EXPECT_FLOAT_EQ(label.anchoredPosition.y, screen->leftTop->anchoredPosition.y + screen->leftTop->GetSize().y / 2);
}

}  // namespace
}  // namespace ScreenTests
