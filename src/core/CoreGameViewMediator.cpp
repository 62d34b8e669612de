/*
 * Turns taps on the main game window into calls on the game and the window manager, and turns game
 * notifications into redraws of single parts of that window. ConnectView wires the buttons and the
 * theme toggle, while HandleNotification picks the view method by the notification's name.
 * Handlers that draw on the view fetch it through GetView and do nothing to it when it is null.
 * The theme toggle needs the most care, because themeToggleCount decides whether its report is
 * acted on at all.
 */
#include "core/CoreGameViewMediator.h"

#include <string>

#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/CoreGameView.h"
#include "core/GameManager.h"
#include "core/GameStatisticsView.h"
#include "core/Theme.h"
#include "core/KeyboardController.h"
#include "core/SettingViewUI.h"
#include "engine/Button.h"
#include "engine/Toggle.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

using Brickfold::Scripts::NotiName;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;
using Brickfold::Scripts::Services::GameLogManager;

CoreGameViewMediator::CoreGameViewMediator(CoreGameView* view) : WindowMediator(NAME, view) {}

// Keep this list and the branches of HandleNotification in step: a name missing here is not asked
// for, and a name without a branch there is dropped silently.
std::vector<std::string> CoreGameViewMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_TIPS_TEXT,
            NotiName::UPDATE_MODE_BTN,
            NotiName::UPDATE_SKIP_BTN,
            NotiName::UPDATE_ENTER_DELETE_BTN_POS,
            NotiName::UPDATE_AWARD_TIPS,
            NotiName::UPDATE_EVENT_REDTIP,
            NotiName::UPDATE_MAIN_THEME_STATE};
}

void CoreGameViewMediator::HandleNotification(const Notification& notification) {
    CoreGameView* view = GetView();
    if (view == nullptr) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::UPDATE_TIPS_TEXT) {
        // Without a string body the tip bubble is left as it is.
        if (const auto* text = notification.GetBodyAs<std::string>()) view->ShowTips(*text);
    } else if (name == NotiName::UPDATE_MODE_BTN) {
        view->RefreshModeBtn();
    } else if (name == NotiName::UPDATE_SKIP_BTN) {
        view->RefreshSkipBtn();
    } else if (name == NotiName::UPDATE_ENTER_DELETE_BTN_POS) {
        if (view->keyboardController != nullptr) view->keyboardController->RefreshEnterAndDeleteBtn();
    } else if (name == NotiName::UPDATE_AWARD_TIPS) {
        const auto* player = Brickfold::Scripts::GetUserProxy();
        // With no player the dots are hidden, not left in their last state.
        view->SetSettingRedTips(player != nullptr && player->GetHasNewAward());
    } else if (name == NotiName::UPDATE_EVENT_REDTIP) {
        // The body is tested as a pointer, so a body holding false still counts and hides the dot;
        // only when there is no bool body does the view work out its red dots itself.
        if (const auto* show = notification.GetBodyAs<bool>())
            view->SetEventRedTip(*show);
        else
            view->RefreshRedTips();
    } else if (name == NotiName::UPDATE_MAIN_THEME_STATE) {
        view->RefreshThemeToggle();
    }
}

void CoreGameViewMediator::ConnectView(CoreGameView& view) {
    OnTap(view.setting, [this] { OnSettingClick(); });
    OnTap(view.eventSetting, [this] { OnSettingClick(); });
    OnTap(view.statistics, [this] { OnStatisticsClick(); });
    OnTap(view.skip, [this] { OnSkipClick(); });
    OnTap(view.dailyBtn, [this] { OnDailyClick(); });
    OnTap(view.practiceBtn, [this] { OnPracticeClick(); });
    OnTap(view.eventEntry, [this] { OnEventEntryClick(); });
    OnTap(view.backLevelBtn, [this] { OnBackLevelClick(); });
    if (view.theme != nullptr) {
        mSubscriptions += view.theme->OnValueChanged().Subscribe([this](const bool& on) { OnThemeValueChanged(on); });
        // A toggle stream reports the toggle's state when it is subscribed;
        // that first value is only the starting point.
        OnThemeValueChanged(view.theme->GetIsOn());
    }
}

void CoreGameViewMediator::OnSettingClick() {
    GameLogManager::Instance().SendUserClickLog("ClickSetting");
    if (UIManager* manager = UIManager::Instance()) manager->OpenUIWindow<SettingViewUI>();
}

void CoreGameViewMediator::OnStatisticsClick() {
    GameLogManager::Instance().SendUserClickLog("ClickStatistics");
    if (UIManager* manager = UIManager::Instance()) manager->OpenUIWindow<GameStatisticsView>();
}

void CoreGameViewMediator::OnSkipClick() {
    CoreGameView* view = GetView();
    // Both checks come before LockTouch: PlaySkipWords unlocks touch at its end, so leaving after
    // the lock without starting it would keep the screen locked.
    if (view == nullptr || !GameManager::Instance().IsInputWord()) return;
    GameLogManager::Instance().SendUserClickLog("ClickSkip");
    if (UIManager* manager = UIManager::Instance()) manager->LockTouch();
    view->PlaySkipWords();
}

void CoreGameViewMediator::OnDailyClick() {
    // The mode changes first, since RefreshModeBtn draws whichever mode is current as selected.
    GameManager::Instance().ChangeGameMode(GameMode::Daily);
    if (CoreGameView* view = GetView()) view->RefreshModeBtn();
}

void CoreGameViewMediator::OnPracticeClick() {
    GameManager::Instance().ChangeGameMode(GameMode::Practice);
    if (CoreGameView* view = GetView()) view->RefreshModeBtn();
}

// Both ways to the event map close the game screen only once the map is
// open: closing it with no map to show would leave the player on an empty
// screen.
UIWindowBase* CoreGameViewMediator::OpenLevelView() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return nullptr;
    UIWindowBase* levelView = manager->OpenUIWindow(WindowKeys::LEVEL_VIEW);
    if (levelView != nullptr) levelView->Refresh();
    return levelView;
}

void CoreGameViewMediator::OnEventEntryClick() {
    if (OpenLevelView() != nullptr) CloseGameScreen();
}

void CoreGameViewMediator::OnBackLevelClick() {
    // When the map did not open, the method stops here, so the game screen stays and the running
    // game is not reset.
    if (OpenLevelView() == nullptr) return;
    CloseGameScreen();
    GameManager::Instance().Reset();
}

void CoreGameViewMediator::CloseGameScreen() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow<CoreGameView>();
}

void CoreGameViewMediator::OnThemeValueChanged(bool darkMode) {
    // The count rises with each report but is tested at its old value: the first call sees 0 and
    // stops, the second sees 1 and goes on.
    if (themeToggleCount++ == 0) return;
    LogManager::Log("DarMode开启: ", darkMode);
    auto* player = Brickfold::Scripts::GetUserProxy();
    // Compared before SetDarkMode stores the new value; a comparison made afterwards could no
    // longer tell the old theme from the new one.
    const bool changed = Theme::IsDark() != darkMode;
    if (player != nullptr) player->SetDarkMode(darkMode);
    CoreGameView* view = GetView();
    // Brings the toggle in line without notifying, so this call does not lead back into this
    // method.
    if (view != nullptr && view->theme != nullptr) view->theme->SetIsOnWithoutNotify(darkMode);
    if (view != nullptr) view->RefreshModeBtn();
    // A report that only repeats the current theme ends here: with dark already in use, true is
    // stored again and the mode buttons are redrawn, but there is no sound, click log or reskin.
    if (!changed) return;
    SendNotification(NotiName::PLAY_SOUND, std::string(Brickfold::BrickfoldConst::Res::SND_UI_CLICK));
    GameLogManager::Instance().SendUserClickLog("ClickChangeSkinBtn");
    if (UIManager* manager = UIManager::Instance()) manager->SkinUpdate();
    GameManager::Instance().RefreshKeyboard();
}

}  // namespace Orvane::UI
