#pragma once

#include <vector>

#include "engine/Tween.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Orvane::UI {

// The settings window: switches for sound, music, dark mode, colour-blind
// colours, the key layout, per-board key colours, hard mode and reduced
// motion, and the
// buttons to the guide, the award album and the support mail. The view
// shows the player's settings; its mediator writes every change.
//
// Template paths: "uiRoot/<switch>" for the eight switches (each a Toggle
// whose "checkmark" child shows while it is on), "uiRoot/switchKeysText",
// "uiRoot/hardModeHelp", "uiRoot/hardModeBubble", "uiRoot/awardsButton"
// with "awardTips" below it, "uiRoot/supportButton", "uiRoot/guideButton",
// "uiRoot/closeButton"; the card "uiRoot/bg", the title "uiRoot/title".
// Objects named "rowLabel" are the rows' texts, "divider" the lines between
// the rows.
class SettingViewUI : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.SettingViewUI";

    static constexpr const char* SWITCH_KEYS_ON_TEXT = "Switch (⌫. . .Enter)";
    static constexpr const char* SWITCH_KEYS_OFF_TEXT = "Switch (Enter. . .⌫)";

    // The hard-mode bubble: it grows in after a short wait, stays, then
    // fades out.
    static constexpr float BUBBLE_GROW_DELAY = 0.15f;
    static constexpr float BUBBLE_GROW_SECONDS = 1.0f;
    static constexpr double BUBBLE_SHOW_SECONDS = 5.0;
    static constexpr float BUBBLE_FADE_SECONDS = 0.5f;

    Engine::GameObject* awardTips = nullptr;
    Engine::Button* awardsButton = nullptr;
    Engine::Toggle* themeToggle = nullptr;
    Engine::Button* supportButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Button* guideButton = nullptr;
    Engine::Toggle* musicToggle = nullptr;
    Engine::Toggle* soundToggle = nullptr;
    Engine::Toggle* blindModeToggle = nullptr;
    Engine::Toggle* switchKeysToggle = nullptr;
    Engine::Toggle* multiColorToggle = nullptr;
    Engine::Text* switchKeysText = nullptr;
    Engine::Toggle* hardModeToggle = nullptr;
    Engine::Toggle* reduceMotionToggle = nullptr;
    Engine::Image* hardModeBubble = nullptr;
    Engine::Button* hardModeHelp = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Text* title = nullptr;
    std::vector<Engine::Image*> allImages;

    // Declares the elements.
    SettingViewUI();

    void OnInit() override;
    // Hides the bubble and sets every switch and the award mark from the
    // player's settings.
    void OnOpen() override;
    // The card, the texts, the dividers and the switches' tracks in the
    // theme's colours; the theme sprites of every image.
    void SkinUpdate() override;

    // Each sets its switch from the player's settings (telling the switch's
    // listeners when that changes it).
    void SoundOpen();
    void MusicOpen();
    void BlindModeOpen();
    void ThemeOpen();
    void MultiColorOpen();
    void HardModeOpen();
    void ReduceMotionOpen();
    // The key-layout switch and its label.
    void SwitchKeysOpen();
    // The red mark on the awards button, shown while a new award waits.
    void UpdateAwardTips();
    // Grows the hard-mode bubble in, keeps it BUBBLE_SHOW_SECONDS, fades it.
    void ShowHardModeTips();

    // The eight switches, in the order of the window.
    std::vector<Engine::Toggle*> Toggles() const;

private:
    void HideHardModeTips();

    std::vector<Engine::Text*> mLabels;
    std::vector<Engine::Image*> mDividers;
    Engine::Tween mBubbleTween;
    Engine::TimerHandle mBubbleTimer;
};

}  // namespace Orvane::UI
