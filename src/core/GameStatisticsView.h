#pragma once

#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// The player's statistics of the current mode: played, win rate, current
// and best streak, the wins by number of guesses (4 to 9) as bars, and in
// daily mode, once today's puzzle is finished, the countdown to the next.
// Share, close and reset (which asks first, ResetStatisticsView).
//
// Template paths below the window object: "uiRoot/titleText",
// "uiRoot/closeBtn", "uiRoot/resetBtn", "uiRoot/share",
// "uiRoot/<stat>/<stat>Text" for played, winPercent, currentStreak and
// maxStreak, "uiRoot/distribution/guess<n>/bar" (Image) and
// ".../bar/count" (Text) for n = 4..9, "uiRoot/nextDailyPanel" and
// "uiRoot/nextDailyPanel/nextDailyTimeText". The bar sprites come from the
// game atlas.
class GameStatisticsView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.GameStatisticsView";
    static constexpr int BAR_COUNT = 6;
    static constexpr int FIRST_BAR_GUESSES = 4;
    static constexpr float EMPTY_BAR_WIDTH = 80;
    static constexpr float FULL_BAR_WIDTH = 830;
    static constexpr float BAR_BASE_WIDTH = 100;
    static constexpr float BAR_SCALE_WIDTH = 730;
    static constexpr const char* ORANGE_BAR_SPRITE = "tex_stat_bar_orange";
    static constexpr const char* GREEN_BAR_SPRITE = "tex_stat_bar_green";
    static constexpr const char* GREY_BAR_SPRITE = "tex_stat_bar_grey";

    Engine::Button* resetBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* share = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* playedText = nullptr;
    Engine::Text* winPercentText = nullptr;
    Engine::Text* currentStreakText = nullptr;
    Engine::Text* maxStreakText = nullptr;
    std::array<Engine::RectTransform*, BAR_COUNT> guessBgRects{};
    std::array<Engine::Image*, BAR_COUNT> guessBgImages{};
    std::array<Engine::Text*, BAR_COUNT> guessRoundTexts{};
    Engine::SpritePtr orangeBgSprite;
    Engine::SpritePtr greenBgSprite;
    Engine::SpritePtr greyBgSprite;
    Engine::GameObject* nextDailyPanel = nullptr;
    Engine::Text* nextDailyTimeText = nullptr;
    std::vector<Engine::Image*> allImages;

    GameStatisticsView();

    void OnInit() override;
    void OnOpen() override;
    void SkinUpdate() override;
    void Update(float deltaSeconds) override;

    // Fills the panel from the player record for the current mode.
    void FillPanel();

    // ⌊wins × 100 / played⌋ in single precision, wins counted up to
    // played; 0 when none played.
    static int WinRate(int wins, int played);
    // A bar's width for count when the largest count is top.
    static float BarWidth(int count, int top);

private:
    void UpdateCountdown();
    // Shows a figure in its box: long numbers get a smaller font so that
    // every digit stays inside the box's width.
    void SetFigure(Engine::Text* text, int value) const;

    // The figures' font size in the template.
    float mFigureFontSize = 0;
};

}  // namespace Orvane::UI
