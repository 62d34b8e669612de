#pragma once

#include <string>
#include <vector>

#include "app/Mediator.h"
#include "engine/SubscriptionBag.h"

namespace Orvane::UI {

class CoreGameView;

// Connects the game screen's buttons to the game and to other windows, and
// updates the screen on the notifications it lists.
class CoreGameViewMediator : public Mediator {
public:
    static constexpr const char* NAME = "CoreGameViewMediator";

    // The values the theme toggle reported since registration; the first one
    // is the toggle's initial state and changes nothing.
    int themeToggleCount = 0;

    explicit CoreGameViewMediator(CoreGameView* view);

    CoreGameView* GetView() const;

    // "update.tips.text", "update.mode.btn", "update.skip.btn",
    // "update.enter.delete.btn.pos", "update.award.tips",
    // "update.event.tips", "update.main.theme.state".
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;
    // Subscribes to the buttons and the theme toggle.
    void OnRegister() override;
    void OnRemove() override;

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

private:
    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace Orvane::UI
