/*
 * Turns taps and switch changes in the settings window into stored settings, view refreshes and,
 * for some switches, notifications to the rest of the game. ConnectView ties the controls to their
 * handlers once the view is there. A switch handler drops its first call, stores the new value
 * through the UserProxy, has the view refresh itself and then passes the news on. That order
 * matters, because whatever redraws afterwards reads the stored value. The UserProxy and the
 * UIManager may both be null, so they are tested before use.
 */
#include "core/SettingViewUIMediator.h"

#include "app/LogManager.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "content/BuildSettings.h"
#include "core/GameGuide.h"
#include "core/GameManager.h"
#include "core/SettingViewUI.h"
#include "engine/Toggle.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::NotiName;

Brickfold::Scripts::Proxies::UserProxy* Settings() { return Brickfold::Scripts::GetUserProxy(); }

void Report(const char* click) { Brickfold::Scripts::Services::GameLogManager::Instance().SendUserClickLog(click); }

void ReskinOpenWindows() {
    if (UIManager* manager = UIManager::Instance()) manager->SkinUpdate();
}

}  // namespace

SettingViewUIMediator::SettingViewUIMediator(SettingViewUI* view) : WindowMediator(NAME, view) {}

std::vector<std::string> SettingViewUIMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_AWARD_TIPS};
}

void SettingViewUIMediator::HandleNotification(const Notification& notification) {
    // UPDATE_AWARD_TIPS is the one name listed above. A name added to the list needs its own
    // branch here, or it ends at this return.
    if (notification.GetName() != NotiName::UPDATE_AWARD_TIPS) return;
    if (SettingViewUI* view = GetView()) view->UpdateAwardTips();
}

void SettingViewUIMediator::ConnectView(SettingViewUI& view) {
    OnTap(view.closeButton, [this] { OnCloseClick(); });
    OnTap(view.supportButton, [this] { OnSupportClick(); });
    OnTap(view.guideButton, [this] { OnGuideClick(); });
    OnTap(view.awardsButton, [this] { OnAwardsClick(); });
    // The window is looked up again at the tap instead of capturing the view reference, so the
    // lambda does not depend on how long that reference stays valid.
    OnTap(view.hardModeHelp, [this] {
        if (SettingViewUI* window = GetView()) window->ShowHardModeTips();
    });
    OnToggle(view.soundToggle, &SettingViewUIMediator::OnSoundChanged);
    OnToggle(view.musicToggle, &SettingViewUIMediator::OnMusicChanged);
    OnToggle(view.blindModeToggle, &SettingViewUIMediator::OnBlindModeChanged);
    OnToggle(view.switchKeysToggle, &SettingViewUIMediator::OnSwitchKeysChanged);
    OnToggle(view.themeToggle, &SettingViewUIMediator::OnThemeChanged);
    OnToggle(view.multiColorToggle, &SettingViewUIMediator::OnMultiColorChanged);
    OnToggle(view.hardModeToggle, &SettingViewUIMediator::OnHardModeChanged);
    OnToggle(view.reduceMotionToggle, &SettingViewUIMediator::OnReduceMotionChanged);
}

// The direct call at the end uses up the zero of the handler's counter. Without it the player's
// first real change would be the one dropped. A null toggle gets neither a subscription nor that
// call.
void SettingViewUIMediator::OnToggle(Engine::Toggle* toggle, void (SettingViewUIMediator::*handler)(bool)) {
    if (toggle == nullptr) return;
    // The callback holds a bare this, so the subscription must end before the mediator does;
    // mSubscriptions keeps hold of it.
    mSubscriptions += toggle->OnValueChanged().Subscribe([this, handler](const bool& on) { (this->*handler)(on); });
    // A switch stream reports the switch's state as soon as it is
    // subscribed: the handler hears it first, and ignores it.
    (this->*handler)(toggle->GetIsOn());
}

void SettingViewUIMediator::PlayClickSound() {
    SendNotification(NotiName::PLAY_SOUND, std::string(Brickfold::BrickfoldConst::Res::SND_UI_CLICK));
}

void SettingViewUIMediator::OnSoundChanged(bool on) {
    // The counter is tested before it is raised: the first call sees 0 and returns, the second
    // sees 1 and goes through. The other switch handlers do the same, each with its own counter.
    if (soundToggleCount++ == 0) return;
    LogManager::Log("音效开启: ", on);
    if (auto* settings = Settings()) settings->SetSoundOpened(on);
    if (SettingViewUI* view = GetView()) view->SoundOpen();
}

void SettingViewUIMediator::OnMusicChanged(bool on) {
    if (musicToggleCount++ == 0) return;
    LogManager::Log("音乐开启: ", on);
    auto* settings = Settings();
    // The old value has to be read before SetMusicOpened overwrites it. With no player record it
    // counts as off, so switching on still sends PLAY_HOME_BG_MUSIC while switching off sends
    // nothing.
    const bool old = settings != nullptr && settings->GetMusicOpened();
    if (settings != nullptr) settings->SetMusicOpened(on);
    if (SettingViewUI* view = GetView()) view->MusicOpen();
    if (old != on) SendNotification(on ? NotiName::PLAY_HOME_BG_MUSIC : NotiName::PAUSE_BG_MUSIC);
}

void SettingViewUIMediator::OnBlindModeChanged(bool on) {
    if (blindToggleCount++ == 0) return;
    if (auto* settings = Settings()) settings->SetBlindMode(on);
    if (SettingViewUI* view = GetView()) view->BlindModeOpen();
    // Theme::Current reads the stored blind mode, so a window that asks Theme for its look during
    // the re-skin needs the new value in place by now.
    ReskinOpenWindows();
}

// There is no comparison with the old value here: after the first call, a repeated state is logged
// and announced again as well.
void SettingViewUIMediator::OnSwitchKeysChanged(bool on) {
    if (switchKeysToggleCount++ == 0) return;
    Report("ClickSwitch_Setting");
    if (auto* settings = Settings()) settings->SetSwitchKeys(on);
    if (SettingViewUI* view = GetView()) view->SwitchKeysOpen();
    SendNotification(NotiName::UPDATE_ENTER_DELETE_BTN_POS);
}

void SettingViewUIMediator::OnThemeChanged(bool on) {
    if (themeToggleCount++ == 0) return;
    LogManager::Log("DarMode开启: ", on);
    auto* settings = Settings();
    const bool old = settings != nullptr && settings->GetDarkMode();
    if (settings != nullptr) settings->SetDarkMode(on);
    if (SettingViewUI* view = GetView()) view->ThemeOpen();
    SendNotification(NotiName::UPDATE_MODE_BTN);
    // The view and the mode button are refreshed even when the stored value already matched. The
    // sound, the click log, the re-skin and the keyboard refresh are kept for a real change.
    if (old == on) return;
    PlayClickSound();
    Report("ClickChangeSkinBtn");
    ReskinOpenWindows();
    OrvaneGame::GameManager::Instance().RefreshKeyboard();
    SendNotification(NotiName::UPDATE_MAIN_THEME_STATE);
}

// Works like the theme switch, but refreshes only the keyboard and leaves the open windows' skins
// alone.
void SettingViewUIMediator::OnMultiColorChanged(bool on) {
    if (multiColorToggleCount++ == 0) return;
    LogManager::Log("MultiColor 开启: ", on);
    auto* settings = Settings();
    const bool old = settings != nullptr && settings->GetMultiColor();
    if (settings != nullptr) settings->SetMultiColor(on);
    if (SettingViewUI* view = GetView()) view->MultiColorOpen();
    if (old == on) return;
    PlayClickSound();
    OrvaneGame::GameManager::Instance().RefreshKeyboard();
    Report("ClickMultiColorBtn");
}

void SettingViewUIMediator::OnHardModeChanged(bool on) {
    if (mHardModeToggleCount++ == 0) return;
    LogManager::Log("HardMode 开启: ", on);
    auto* settings = Settings();
    const bool old = settings != nullptr && settings->GetHardMode();
    if (settings != nullptr) settings->SetHardMode(on);
    if (SettingViewUI* view = GetView()) view->HardModeOpen();
    // Hard mode is stored and shown in any case; the click is heard only if the stored value
    // differed.
    if (old != on) PlayClickSound();
}

// Motion already under way finishes as it started; whatever starts next
// follows the switch.
void SettingViewUIMediator::OnReduceMotionChanged(bool on) {
    if (reduceMotionToggleCount++ == 0) return;
    LogManager::Log("ReduceMotion on: ", on);
    auto* settings = Settings();
    const bool old = settings != nullptr && settings->GetReduceMotion();
    if (settings != nullptr) settings->SetReduceMotion(on);
    if (SettingViewUI* view = GetView()) view->ReduceMotionOpen();
    if (old != on) PlayClickSound();
}

void SettingViewUIMediator::OnCloseClick() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), true);
}

void SettingViewUIMediator::OnSupportClick() {
    Report("Click_Support_Setting");
    // A true answer from SendEmail ends the tap here. Otherwise the address is read from the build
    // settings and shown in a message.
    if (Brickfold::Scripts::Services::NativeManager::Instance().SendEmail()) return;
    // The player still learns where to write; nothing they set is touched.
    const std::string address = Brickfold::BuildSettings::Main().Get(Brickfold::BuildSettings::SUPPORT_EMAIL);
    if (UIManager* manager = UIManager::Instance()) manager->PushMessage(NO_MAIL_APP_MESSAGE + address);
}

void SettingViewUIMediator::OnGuideClick() {
    UIManager* manager = UIManager::Instance();
    // Without a UIManager the guide cannot open, so the tap is not logged either.
    if (manager == nullptr) return;
    Report("ClickTutorial");
    manager->OpenUIWindow<GameGuide>();
    manager->CloseUIWindow(GetView(), true);
}

void SettingViewUIMediator::OnAwardsClick() {
    if (UIManager* manager = UIManager::Instance()) manager->OpenUIWindow(WindowKeys::AWARDS_VIEW, false);
}

}  // namespace Orvane::UI
