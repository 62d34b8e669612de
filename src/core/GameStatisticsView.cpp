/*
 * Shows the figures, guess bars and daily countdown for the current game mode. OnInit() loads the
 * three bar sprites and notes the template's font size, and FillPanel() relies on both.
 * FillPanel() reads the user proxy on each open, and again when SkinUpdate() runs on an open
 * window, because the bar sprites depend on the colour-blind setting. Update() refreshes only the
 * countdown, and only while FillPanel() has left its panel active.
 */
#include "core/GameStatisticsView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameTypes.h"
#include "app/TimeTool.h"
#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "core/GameManager.h"
#include "core/Theme.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

namespace {

using OrvaneGame::GameManager;
using OrvaneGame::GameMode;

constexpr float DAILY_ROOT_Y = 75;
constexpr float PRACTICE_ROOT_Y = 5;

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The advance of a digit of the game's font, in font sizes (a bold digit
// is 0.7 em wide), rounded up.
constexpr float DIGIT_WIDTH_EM = 0.72f;

}  // namespace

GameStatisticsView::GameStatisticsView() {
    uiType = UIType::PopUp;
    BindElement(resetBtn, "uiRoot/resetBtn");
    BindElement(closeBtn, "uiRoot/closeBtn");
    BindElement(share, "uiRoot/share");
    BindElement(titleText, "uiRoot/titleText");
    BindElement(playedText, "uiRoot/played/playedText");
    BindElement(winPercentText, "uiRoot/winPercent/winPercentText");
    BindElement(currentStreakText, "uiRoot/currentStreak/currentStreakText");
    BindElement(maxStreakText, "uiRoot/maxStreak/maxStreakText");
    // The rect and the image are two components of the same bar object: one takes the width, the
    // other the sprite. Index 0 is "guess4" and index 5 is "guess9".
    for (int i = 0; i < BAR_COUNT; ++i) {
        const std::string bar = "uiRoot/distribution/guess" + std::to_string(FIRST_BAR_GUESSES + i) + "/bar";
        BindElement(guessBgRects[i], bar);
        BindElement(guessBgImages[i], bar);
        BindElement(guessRoundTexts[i], bar + "/count");
    }
    BindElement(nextDailyPanel, "uiRoot/nextDailyPanel");
    BindElement(nextDailyTimeText, "uiRoot/nextDailyPanel/nextDailyTimeText");
}

void GameStatisticsView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
    const char* atlas = Brickfold::BrickfoldConst::Res::ATLAS_GAME;
    orangeBgSprite = AssetLoader::LoadSprite(ORANGE_BAR_SPRITE, atlas);
    greenBgSprite = AssetLoader::LoadSprite(GREEN_BAR_SPRITE, atlas);
    greyBgSprite = AssetLoader::LoadSprite(GREY_BAR_SPRITE, atlas);
    // The size of playedText serves as the upper limit for all four figures. It is read here,
    // before SetFigure() can shrink that text.
    if (playedText != nullptr) mFigureFontSize = playedText->fontSize;
}

void GameStatisticsView::SetFigure(Engine::Text* text, int value) const {
    if (text == nullptr) return;
    const std::string digits = std::to_string(value);
    const float width = text->GetGameObject()->Rect().sizeDelta.x;
    // A box 200 wide showing 1234 allows 200 / (0.72 × 4) ≈ 69.4, so a template size of 100 drops
    // to 69.4, while 12 would allow 138.9 and keeps 100. Starting from the template size, not the
    // current one, lets a shorter number grow back.
    const float fitting = width / (DIGIT_WIDTH_EM * static_cast<float>(digits.size()));
    if (mFigureFontSize > 0) text->fontSize = std::min(mFigureFontSize, fitting);
    text->SetText(digits);
}

void GameStatisticsView::OnOpen() {
    UIWindowBase::OnOpen();
    FillPanel();
}

void GameStatisticsView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    Engine::GameObject* root = uiRoot;
    // Finds the labels that have no bound member, by path below uiRoot. A missing root, object or
    // Text component gives null, which is handed on to ThemePaint.
    auto textAt = [root](const std::string& path) -> Engine::Text* {
        Engine::GameObject* object = root != nullptr ? root->Find(path) : nullptr;
        return object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    };
    if (root != nullptr)
        if (Engine::GameObject* card = root->Find("bg")) ThemePaint::Color(card->GetComponent<Engine::Image>(), ColorRole::StatisticsCard);
    for (Engine::Text* text : {titleText, playedText, winPercentText, currentStreakText, maxStreakText, nextDailyTimeText,
                               textAt("distributionTitle")})
        ThemePaint::Color(text, ColorRole::StatisticsText);
    for (const char* figure : {"played", "winPercent", "currentStreak", "maxStreak"})
        ThemePaint::Color(textAt(std::string(figure) + "/label"), ColorRole::StatisticsLabel);
    ThemePaint::Color(textAt("nextDailyPanel/label"), ColorRole::StatisticsLabel);
    for (int i = 0; i < BAR_COUNT; ++i)
        ThemePaint::Color(textAt("distribution/guess" + std::to_string(FIRST_BAR_GUESSES + i) + "/label"),
                          ColorRole::StatisticsText);
    if (nextDailyPanel != nullptr) ThemePaint::Color(nextDailyPanel->GetComponent<Engine::Image>(), ColorRole::StatisticsPanel);
    ThemePaint::Color(share != nullptr ? share->GetGameObject()->GetComponent<Engine::Image>() : nullptr,
                      ColorRole::StatisticsShareButton);
    // The bars follow the colour-blind switch too.
    if (windowStatus == WindowStatus::Open) FillPanel();
}

int GameStatisticsView::WinRate(int wins, int played) {
    // Guards the division, and also std::clamp below, which needs its lower bound not to exceed
    // its upper one.
    if (played <= 0) return 0;
    // A damaged record may hold more wins than games: never over 100 %.
    const int counted = std::clamp(wins, 0, played);
    // Rounds down: 2 wins in 3 games give 66, and 199 in 200 give 99, so 100 appears only when
    // every game was won.
    return static_cast<int>(std::floor(static_cast<float>(counted) * 100.0f / static_cast<float>(played)));
}

float GameStatisticsView::BarWidth(int count, int top) {
    // Zero has to be tested before the comparison with top: when no game was won top is 0 as well,
    // and every empty bar would come out full.
    if (count == 0) return EMPTY_BAR_WIDTH;
    if (count == top) return FULL_BAR_WIDTH;
    // With a top of 10, a count of 5 gives 0.5 × 730 + 100 = 465. The base width keeps even a tiny
    // share wider than the empty bar's 80, and a share of 1 would reach the full 830.
    return static_cast<float>(count) / static_cast<float>(top) * BAR_SCALE_WIDTH + BAR_BASE_WIDTH;
}

void GameStatisticsView::FillPanel() {
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    // Without a player record the panel keeps whatever it showed before.
    if (proxy == nullptr) return;
    const bool daily = GameManager::Instance().GetGameMode() == GameMode::Daily;
    // Any mode other than Daily is shown with the practice figures.
    const GameMode mode = daily ? GameMode::Daily : GameMode::Practice;
    SetText(titleText, daily ? "Daily Statistics" : "Practice Statistics");
    const int played = daily ? proxy->GetTotalPlayedDailyGameRound() : proxy->GetTotalPlayedRound();
    const int wins = daily ? proxy->GetWinDailyGameRound() : proxy->GetWinRound();
    SetFigure(playedText, played);
    SetFigure(currentStreakText, daily ? proxy->GetCurrentDailyGameStreak() : proxy->GetCurrentStreak());
    SetFigure(maxStreakText, daily ? proxy->GetMaxDailyGameStreak() : proxy->GetMaxStreak());
    SetFigure(winPercentText, WinRate(wins, played));
    if (uiRoot != nullptr) uiRoot->Rect().anchoredPosition = {0, daily ? DAILY_ROOT_Y : PRACTICE_ROOT_Y};

    std::array<int, BAR_COUNT> counts{};
    for (int i = 0; i < BAR_COUNT; ++i) counts[i] = proxy->GetGuessWinRound(FIRST_BAR_GUESSES + i, mode);
    // The bars are scaled to the largest count, not to the total of wins, so the most frequent
    // result always fills the width. Equal largest counts all get full bars.
    const int top = *std::max_element(counts.begin(), counts.end());
    const bool colorBlind = Theme::IsColorBlind();
    for (int i = 0; i < BAR_COUNT; ++i) {
        SetText(guessRoundTexts[i], std::to_string(counts[i]));
        if (guessBgRects[i] != nullptr) guessBgRects[i]->sizeDelta.x = BarWidth(counts[i], top);
        // A zero count is grey in either colour setting; the colour-blind switch only chooses
        // between orange and green for the others.
        if (guessBgImages[i] != nullptr)
            guessBgImages[i]->SetSprite(counts[i] > 0 ? (colorBlind ? orangeBgSprite : greenBgSprite) : greyBgSprite);
    }
    // Set before UpdateCountdown(), which returns early on an inactive panel; in this order the
    // time is already filled in when the panel appears.
    if (nextDailyPanel != nullptr)
        nextDailyPanel->SetActive(daily && OrvaneGame::SaveManager::Instance().HasFinishedTodayDailyGame());
    UpdateCountdown();
}

void GameStatisticsView::Update(float deltaSeconds) {
    UIWindowBase::Update(deltaSeconds);
    UpdateCountdown();
}

void GameStatisticsView::UpdateCountdown() {
    if (nextDailyPanel == nullptr || !nextDailyPanel->GetActiveSelf()) return;
    // The mode can differ from the one the panel was filled for, so it is checked again on each
    // update.
    if (GameManager::Instance().GetGameMode() != GameMode::Daily) return;
    const int64_t stamp = OrvaneGame::SaveManager::Instance().GetDCGameDataTimeStamp();
    // A stamp earlier than the current time takes the timer from the end of today; an equal or
    // later one takes it from the end of the stamp's own day.
    SetText(nextDailyTimeText, stamp < TimeTool::GetCurTimeStamp() ? TimeTool::GetTimerFromTodayEnd()
                                                                   : TimeTool::GetTimerFromTargetDayEnd(stamp));
}

}  // namespace Orvane::UI
