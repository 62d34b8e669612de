#pragma once

#include <string>
#include <vector>

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class CoreGameView;
class UIWindowBase;

// Connects the game screen's buttons to the game and to other windows, and
// updates the screen on the notifications it lists.
class CoreGameViewMediator : public WindowMediator<CoreGameView> {
public:
    static constexpr const char* NAME = "CoreGameViewMediator";

    // The values the theme toggle reported since registration; the first one
    // is the toggle's initial state and changes nothing.
    int themeToggleCount = 0;

    explicit CoreGameViewMediator(CoreGameView* view);

    // "update.tips.text", "update.mode.btn", "update.skip.btn",
    // "update.enter.delete.btn.pos", "update.award.tips",
    // "update.event.tips", "update.main.theme.state".
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

    // The button actions (each tap also plays the click sound).
    void OnSettingClick();
    void OnStatisticsClick();
    void OnSkipClick();
    void OnDailyClick();
    void OnPracticeClick();
    void OnEventEntryClick();
    void OnBackLevelClick();
    // A value reported by the theme toggle.
    void OnThemeValueChanged(bool darkMode);

protected:
    // Subscribes to the buttons and the theme toggle.
    void ConnectView(CoreGameView& view) override;

private:
    // The event map, opened and refreshed; null when it could not open.
    UIWindowBase* OpenLevelView();
    void CloseGameScreen();
};

}  // namespace Orvane::UI
