#include "core/CoreGameViewMediator.h"

#include "app/NotiName.h"
#include "core/CoreGameView.h"

namespace Orvane::UI {

using Brickfold::Scripts::NotiName;

CoreGameViewMediator::CoreGameViewMediator(CoreGameView* view) : Mediator(NAME, view) {}

CoreGameView* CoreGameViewMediator::GetView() const { return GetViewComponentAs<CoreGameView>(); }

std::vector<std::string> CoreGameViewMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_TIPS_TEXT,    NotiName::UPDATE_MODE_BTN,   NotiName::UPDATE_SKIP_BTN,
            NotiName::UPDATE_ENTER_DELETE_BTN_POS, NotiName::UPDATE_AWARD_TIPS, NotiName::UPDATE_EVENT_REDTIP,
            NotiName::UPDATE_MAIN_THEME_STATE};
}

void CoreGameViewMediator::HandleNotification(const Notification& /*notification*/) {}
void CoreGameViewMediator::OnRegister() {}
void CoreGameViewMediator::OnRemove() { mSubscriptions.Dispose(); }
void CoreGameViewMediator::OnSettingClick() {}
void CoreGameViewMediator::OnStatisticsClick() {}
void CoreGameViewMediator::OnSkipClick() {}
void CoreGameViewMediator::OnDailyClick() {}
void CoreGameViewMediator::OnPracticeClick() {}
void CoreGameViewMediator::OnEventEntryClick() {}
void CoreGameViewMediator::OnBackLevelClick() {}
void CoreGameViewMediator::OnThemeValueChanged(bool /*darkMode*/) {}

}  // namespace Orvane::UI
