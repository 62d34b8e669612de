/*
 * Shows the player's settings on the window's switches and runs the hard-mode bubble. OnInit
 * gathers the images, row labels and dividers that SkinUpdate paints, so it must come first.
 * OnOpen reads each setting afresh from the user proxy into its switch. The bubble passes through
 * a grow tween, a timer and a fade tween, held in mBubbleTween and mBubbleTimer so that
 * HideHardModeTips can stop it at any stage.
 */
#include "core/SettingViewUI.h"

#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/TweenShortcuts.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "ui/ReducedMotion.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

namespace {

const Brickfold::Scripts::Proxies::UserProxy* Settings() { return Brickfold::Scripts::GetUserProxy(); }

// Takes the getter as a member pointer, so one null check serves every switch. Without a toggle or
// a user proxy the switch keeps its present state.
void SetFromSettings(Engine::Toggle* toggle, bool (Brickfold::Scripts::Proxies::UserProxy::*read)() const) {
    const auto* settings = Settings();
    if (toggle != nullptr && settings != nullptr) toggle->SetIsOn((settings->*read)());
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Every component T on objects named `name` at or below root.
template <typename T>
void CollectNamed(Engine::GameObject& root, const std::string& name, std::vector<T*>& out) {
    // Matches are appended to out without clearing it, so the caller empties its list first, as
    // OnInit does.
    std::vector<T*> all;
    root.GetComponentsInChildren(all, true);
    for (T* item : all)
        if (item->GetGameObject()->GetName() == name) out.push_back(item);
}

}  // namespace

SettingViewUI::SettingViewUI() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(title, "uiRoot/title");
    BindElement(awardsButton, "uiRoot/awardsButton");
    BindElement(awardTips, "uiRoot/awardsButton/awardTips");
    BindElement(themeToggle, "uiRoot/themeToggle");
    BindElement(supportButton, "uiRoot/supportButton");
    BindElement(closeButton, "uiRoot/closeButton");
    BindElement(guideButton, "uiRoot/guideButton");
    BindElement(musicToggle, "uiRoot/musicToggle");
    BindElement(soundToggle, "uiRoot/soundToggle");
    BindElement(blindModeToggle, "uiRoot/blindModeToggle");
    BindElement(switchKeysToggle, "uiRoot/switchKeysToggle");
    BindElement(multiColorToggle, "uiRoot/multiColorToggle");
    BindElement(switchKeysText, "uiRoot/switchKeysText");
    BindElement(hardModeToggle, "uiRoot/hardModeToggle");
    BindElement(reduceMotionToggle, "uiRoot/reduceMotionToggle");
    BindElement(hardModeBubble, "uiRoot/hardModeBubble");
    BindElement(hardModeHelp, "uiRoot/hardModeHelp");
}

void SettingViewUI::OnInit() {
    // The lists are emptied before the null check, so SkinUpdate finds nothing left over from an
    // earlier run when the window has no object.
    allImages.clear();
    mLabels.clear();
    mDividers.clear();
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    self->GetComponentsInChildren(allImages, true);
    CollectNamed(*self, "rowLabel", mLabels);
    CollectNamed(*self, "divider", mDividers);
    HideHardModeTips();
}

void SettingViewUI::OnOpen() {
    UIWindowBase::OnOpen();
    Brickfold::Scripts::Services::GameLogManager::Instance().SendPopupLog("ShowSetting");
    // Stops a bubble left over from an earlier opening, along with its pending timer.
    HideHardModeTips();
    SoundOpen();
    MusicOpen();
    BlindModeOpen();
    SwitchKeysOpen();
    ThemeOpen();
    MultiColorOpen();
    HardModeOpen();
    ReduceMotionOpen();
    UpdateAwardTips();
}

void SettingViewUI::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(title, ColorRole::DialogTitle);
    for (Engine::Text* label : mLabels) ThemePaint::Color(label, ColorRole::DialogText);
    ThemePaint::Color(switchKeysText, ColorRole::DialogText);
    for (Engine::Image* divider : mDividers) ThemePaint::Color(divider, ColorRole::DialogDivider);
    for (Engine::Toggle* toggle : Toggles()) {
        if (toggle == nullptr) continue;
        Engine::GameObject* object = toggle->GetGameObject();
        // Each switch has two tracks: the toggle's own image takes the off colour and its
        // "checkmark" child the on colour. As the child shows only while the switch is on, both
        // can be painted whatever the state.
        ThemePaint::Color(object->GetComponent<Engine::Image>(), ColorRole::ToggleTrackOff);
        if (Engine::GameObject* checkmark = object->Find("checkmark"))
            ThemePaint::Color(checkmark->GetComponent<Engine::Image>(), ColorRole::ToggleTrackOn);
    }
}

void SettingViewUI::SoundOpen() { SetFromSettings(soundToggle, &Brickfold::Scripts::Proxies::UserProxy::GetSoundOpened); }
void SettingViewUI::MusicOpen() { SetFromSettings(musicToggle, &Brickfold::Scripts::Proxies::UserProxy::GetMusicOpened); }
void SettingViewUI::BlindModeOpen() {
    SetFromSettings(blindModeToggle, &Brickfold::Scripts::Proxies::UserProxy::GetBlindMode);
}
void SettingViewUI::ThemeOpen() { SetFromSettings(themeToggle, &Brickfold::Scripts::Proxies::UserProxy::GetDarkMode); }
void SettingViewUI::MultiColorOpen() {
    SetFromSettings(multiColorToggle, &Brickfold::Scripts::Proxies::UserProxy::GetMultiColor);
}
void SettingViewUI::HardModeOpen() {
    SetFromSettings(hardModeToggle, &Brickfold::Scripts::Proxies::UserProxy::GetHardMode);
}

void SettingViewUI::ReduceMotionOpen() {
    SetFromSettings(reduceMotionToggle, &Brickfold::Scripts::Proxies::UserProxy::GetReduceMotion);
}

void SettingViewUI::SwitchKeysOpen() {
    SetFromSettings(switchKeysToggle, &Brickfold::Scripts::Proxies::UserProxy::GetSwitchKeys);
    const auto* settings = Settings();
    // The label follows the stored setting, not the toggle, so it is right only once a change has
    // been written to the user proxy; call this again after that.
    if (switchKeysText != nullptr && settings != nullptr)
        switchKeysText->SetText(settings->GetSwitchKeys() ? SWITCH_KEYS_ON_TEXT : SWITCH_KEYS_OFF_TEXT);
}

void SettingViewUI::UpdateAwardTips() {
    const auto* settings = Settings();
    // Without a user proxy the mark is hidden, unlike the switches, which are then left alone.
    SetShown(awardTips, settings != nullptr && settings->GetHasNewAward());
}

void SettingViewUI::HideHardModeTips() {
    // Both must be stopped: the grow tween starts the timer when it completes, and the timer
    // starts the fade. Killing only one could let a later stage run on a bubble that was hidden or
    // shown anew.
    mBubbleTween.Kill();
    mBubbleTimer.Cancel();
    if (hardModeBubble != nullptr) SetShown(hardModeBubble->GetGameObject(), false);
}

void SettingViewUI::ShowHardModeTips() {
    if (hardModeBubble == nullptr) return;
    // A second call while the bubble is up drops the running sequence and begins again, so the old
    // timer cannot fade the new bubble early.
    HideHardModeTips();
    Engine::GameObject* bubble = hardModeBubble->GetGameObject();
    // With reduced motion the bubble shows at its size, without growing.
    const float startScale = ReducedMotion::IsOn() ? 1.0f : 0.0f;
    // With reduced motion the tween below runs from 1 to 1. It is still needed, because its
    // completion starts the timer that ends the bubble. Either way the sequence takes 0.15 + 1.0 +
    // 5.0 + 0.5 = 6.65 seconds.
    bubble->Rect().localScale = {startScale, startScale, startScale};
    // The fade of an earlier showing leaves the graphics transparent, so their alpha is put back
    // to 1 before the bubble is made active.
    std::vector<Engine::Graphic*> graphics;
    bubble->GetComponentsInChildren(graphics, true);
    for (Engine::Graphic* graphic : graphics) graphic->SetAlpha(1);
    bubble->SetActive(true);
    mBubbleTween = Engine::TweenShortcuts::Scale(bubble, 1, BUBBLE_GROW_SECONDS)
                       .SetDelay(BUBBLE_GROW_DELAY)
                       .SetEase(Engine::Ease::OutBounce)
                       .OnComplete([this, bubble] {
                           // The timer handle, and then the fade tween, go into the same members
                           // that HideHardModeTips stops, which keeps the later stages cancellable
                           // too.
                           mBubbleTimer = Delay(BUBBLE_SHOW_SECONDS, [this, bubble] {
                               mBubbleTween = Engine::TweenShortcuts::FadeTree(bubble, 0, BUBBLE_FADE_SECONDS)
                                                  .SetEase(Engine::Ease::OutCirc)
                                                  .OnComplete([bubble] { bubble->SetActive(false); });
                           });
                       });
}

// Entries are null for switches that were not bound, so a caller tests each one, as SkinUpdate
// does. A new switch has to be added here to get its track colours.
std::vector<Engine::Toggle*> SettingViewUI::Toggles() const {
    return {soundToggle,      musicToggle,      themeToggle,    blindModeToggle,
            switchKeysToggle, multiColorToggle, hardModeToggle, reduceMotionToggle};
}

}  // namespace Orvane::UI
