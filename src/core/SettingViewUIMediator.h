#pragma once

#include <string>
#include <vector>

#include "ui/WindowMediator.h"

namespace Engine {
class Toggle;
}

namespace Orvane::UI {

class SettingViewUI;

// What the settings window's switches and buttons do. Every switch change
// is written to the player's settings at once and told to the rest of the
// game by notification; the first state a switch reports, when the
// mediator subscribes, is only its starting point and changes nothing.
class SettingViewUIMediator : public WindowMediator<SettingViewUI> {
public:
    static constexpr const char* NAME = "SettingViewUIMediator";

    // Shown when no program opens the support mail, before the address.
    static constexpr const char* NO_MAIL_APP_MESSAGE = "No mail app found. Write to us at ";

    // The values each switch reported since registration.
    int soundToggleCount = 0;
    int musicToggleCount = 0;
    int blindToggleCount = 0;
    int switchKeysToggleCount = 0;
    int themeToggleCount = 0;
    int multiColorToggleCount = 0;
    int mHardModeToggleCount = 0;
    int reduceMotionToggleCount = 0;

    explicit SettingViewUIMediator(SettingViewUI* view);

    // "update.award.tips".
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

    // A new state of each switch.
    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);
    void OnBlindModeChanged(bool on);
    void OnSwitchKeysChanged(bool on);
    void OnThemeChanged(bool on);
    void OnMultiColorChanged(bool on);
    void OnHardModeChanged(bool on);
    void OnReduceMotionChanged(bool on);

    // The buttons (each tap also plays the click sound).
    void OnCloseClick();
    void OnSupportClick();
    void OnGuideClick();
    void OnAwardsClick();

protected:
    void ConnectView(SettingViewUI& view) override;

private:
    void OnToggle(Engine::Toggle* toggle, void (SettingViewUIMediator::*handler)(bool));
    void PlayClickSound();
};

}  // namespace Orvane::UI
