#pragma once

#include "engine/Sprite.h"

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/Scheduler.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine

namespace Orvane::UI {

class KeyboardController;
class Line;

// The main window of the game: the four boards with their nine guess rows
// each, the shared keyboard, the Daily and Practice mode buttons, skip, the
// tip bubble, the settings, statistics and theme controls and the event
// elements. Its mediator connects the buttons to the game; the view draws.
//
// Every element is an object of the template named after its field
// ("dailyBtn", "leftTopText" ...), bound by its path when the window is
// created. Rows are the Line components below each board in hierarchy order
// (top row first).
class CoreGameView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.CoreGameView";

    // On screens taller than this (height / width) the keyboard panel moves
    // up and the board area is stretched to the extra height.
    static constexpr float TALL_SCREEN_RATIO = 1.91f;
    static constexpr float TALL_SCREEN_KEYBOARD_RISE = 155;

    // Timings of the tip bubble and of the answer reveal.
    static constexpr float TIPS_FADE_IN = 0.3f;
    static constexpr float TIPS_SHOW_SECONDS = 2.0f;
    static constexpr float TIPS_FADE_OUT = 0.2f;
    // Room between the tip bubble and the row being typed in below it.
    static constexpr float TIPS_GAP_ABOVE_ROW = 6;
    static constexpr float ANSWER_FADE_IN = 0.3f;
    static constexpr float ANSWER_FADE_OUT = 0.2f;

    Engine::Image* vertGapLine = nullptr;
    Engine::Image* horGapLine = nullptr;
    Engine::RectTransform* leftTop = nullptr;
    Engine::RectTransform* rightTop = nullptr;
    Engine::RectTransform* leftBottom = nullptr;
    Engine::RectTransform* rightBottom = nullptr;
    Engine::Image* leftTopAnswer = nullptr;
    Engine::Image* rightTopAnswer = nullptr;
    Engine::Image* leftBottomAnswer = nullptr;
    Engine::Image* rightBottomAnswer = nullptr;
    Engine::Text* leftTopText = nullptr;
    Engine::Text* rightTopText = nullptr;
    Engine::Text* leftBottomText = nullptr;
    Engine::Text* rightBottomText = nullptr;
    std::vector<Line*> leftTopLines;
    std::vector<Line*> rightTopLines;
    std::vector<Line*> leftBottomLines;
    std::vector<Line*> rightBottomLines;
    KeyboardController* keyboardController = nullptr;
    Engine::Text* tipsText = nullptr;
    Engine::Image* tipsBg = nullptr;
    Engine::Toggle* theme = nullptr;
    Engine::Button* setting = nullptr;
    Engine::Button* eventSetting = nullptr;
    Engine::Button* statistics = nullptr;
    Engine::Button* skip = nullptr;
    Engine::Button* dailyBtn = nullptr;
    Engine::Button* practiceBtn = nullptr;
    Engine::Image* dailyBtn_Img = nullptr;
    Engine::Image* practiceBtn_Img = nullptr;
    Engine::Text* dailyBtnText = nullptr;
    Engine::Text* practiceBtnText = nullptr;
    Engine::Image* dailyRedPoint_Img = nullptr;
    Engine::Image* settting_Img = nullptr;
    Engine::Image* statistics_Img = nullptr;
    Engine::RectTransform* topBound = nullptr;
    Engine::RectTransform* bottomBound = nullptr;
    Engine::RectTransform* textZone = nullptr;
    Engine::Image* keyboardBg = nullptr;
    Engine::Button* eventEntry = nullptr;
    Engine::GameObject* normalNode = nullptr;
    Engine::GameObject* eventNode = nullptr;
    Engine::Button* backLevelBtn = nullptr;
    Engine::GameObject* settingRedTip1 = nullptr;
    Engine::GameObject* settingRedTip2 = nullptr;
    Engine::GameObject* eventRedTip = nullptr;
    Engine::Text* eventInfo = nullptr;

    // Declares the elements.
    CoreGameView();

    // Adapts to tall screens, paints the background and hands the keyboard
    // and the rows to the game.
    void OnInit() override;
    // The refresh steps: board fit, answer labels next frame, event
    // elements, red dots, theme toggle, mode and skip buttons, music, tips.
    void OnRefresh(const UIObjects& args) override;
    // Colours, icons, keys and rows of the current theme.
    void SkinUpdate() override;
    // The game screen never closes on the back key; with nothing above it
    // the exit dialog would open.
    void OnBackPressed() override;
    // Adds the frame time to the game's playing time while it runs.
    void Update(float deltaSeconds) override;

    // Draws the button of the current mode selected and the other not, and
    // the Daily red dot while today's puzzle has not been begun.
    void RefreshModeBtn();
    // Skip shows only in normal practice games.
    void RefreshSkipBtn();
    // Shows the tip bubble with text, just above the rows being typed in,
    // and fades it out two seconds later.
    void ShowTips(const std::string& text);
    // Fades in the answer label of one board with the board's word.
    void ShowAnswer(OrvaneGame::WordPos wordPos);
    // The skip sequence: reveals the four answers one after another, fades
    // them out, clears every row, then clears the save and starts a new
    // game. Touch is locked by the caller and unlocked at the end.
    void PlaySkipWords();
    // Settings red dots and event red dot.
    void RefreshRedTips();
    void SetSettingRedTips(bool show);
    void SetEventRedTip(bool show);
    // The theme toggle follows the dark-mode setting (notifying listeners).
    void RefreshThemeToggle();

    // Stretches the board area to a tall screen.
    void FitBoardArea();
    // Puts the answer labels at the outer corners of the board area.
    void PlaceAnswerLabels();

    // The four answer labels in board order.
    std::vector<Engine::Image*> AnswerLabels() const;
    std::vector<Engine::Text*> AnswerTexts() const;

private:
    static bool IsTallScreen();

    void AdaptToTallScreen();
    void HandOverKeyboardAndRows();
    void RefreshEventElements();
    void ShowEventEntryIcon(Engine::SpritePtr icon);
    void PaintModeButton(Engine::Image* image, Engine::Text* text, bool selected);
    void ApplyThemeColors();
    void ApplyThemeIcons();
    void ReskinKeysAndRows();
    void FadeOutAnswers();
    void ResetAllRows();
    void PlaceTipsAboveTypedRows();

    Engine::TimerHandle mAnswerPlaceTimer;
};

}  // namespace Orvane::UI
