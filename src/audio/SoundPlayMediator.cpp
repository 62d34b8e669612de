/*
 * Receives sound notifications and passes them on to the sound manager. HandleNotification first
 * makes sure the manager still exists, then picks a branch by name and, except for pausing, asks
 * the player's setting. The helpers below it unpack the notification body and rely on that first
 * check, using the manager without testing it again.
 */
#include "audio/SoundPlayMediator.h"

#include "app/NotiName.h"
#include "audio/SoundManager.h"
#include "content/BrickfoldConst.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "player/SettingData.h"
#include "player/UserProxy.h"

namespace Orvane {

using Brickfold::Scripts::NotiName;

// The life token is taken now, while the manager surely exists; later it is the only way to tell
// whether the raw pointer may still be used.
SoundPlayMediator::SoundPlayMediator(SoundManager* manager)
    : Mediator(NAME, manager), mManagerLife(manager->GetGameObject()->GetLifeToken()) {}

std::vector<std::string> SoundPlayMediator::ListNotificationInterests() const {
    // "stop.sound" has a branch below but is not listed, so it never
    // arrives: effects always play to their end.
    return {NotiName::PLAY_SOUND,       NotiName::PLAY_HOME_BG_MUSIC,    NotiName::PLAY_GAME_BG_MUSIC,
            NotiName::PAUSE_BG_MUSIC,   NotiName::FADE_IN_GAME_BG_MUSIC, NotiName::FADE_OUT_GAME_BG_MUSIC};
}

SoundManager* SoundPlayMediator::GetManager() const {
    // The token is checked before the view component is touched, as the stored pointer does not
    // become null by itself when the manager goes.
    return mManagerLife.expired() ? nullptr : GetViewComponentAs<SoundManager>();
}

bool SoundPlayMediator::SoundOpened() {
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    // Without a player record, a freshly made SettingData supplies the answer, so the defaults are
    // kept in one place.
    return proxy != nullptr ? proxy->GetSoundOpened() : Brickfold::Scripts::Proxies::SettingData{}.soundOpened;
}

bool SoundPlayMediator::MusicOpened() {
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    return proxy != nullptr ? proxy->GetMusicOpened() : Brickfold::Scripts::Proxies::SettingData{}.musicOpened;
}

void SoundPlayMediator::HandleNotification(const Notification& notification) {
    if (GetManager() == nullptr) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::PLAY_SOUND) {
        if (SoundOpened()) PlaySound(notification);
    } else if (name == NotiName::STOP_SOUND) {
        // Not listed, so never delivered.
    } else if (name == NotiName::PLAY_HOME_BG_MUSIC) {
        if (MusicOpened()) PlayBackgroundMusic(HOME_MUSIC_VOLUME);
    } else if (name == NotiName::PLAY_GAME_BG_MUSIC) {
        if (MusicOpened()) PlayBackgroundMusic(GAME_MUSIC_VOLUME);
    } else if (name == NotiName::PAUSE_BG_MUSIC) {
        // Pausing ignores the music setting, so music that is already playing can be stopped after
        // the setting has been turned off.
        GetManager()->PauseBackgroundMusic();
    } else if (name == NotiName::FADE_IN_GAME_BG_MUSIC) {
        if (MusicOpened()) GetManager()->FadeInBackgroundMusicToVolume(GAME_MUSIC_VOLUME);
    } else if (name == NotiName::FADE_OUT_GAME_BG_MUSIC) {
        if (MusicOpened()) FadeOut(notification);
    }
}

void SoundPlayMediator::PlaySound(const Notification& notification) {
    const auto* soundType = notification.GetBodyAs<std::string>();
    if (soundType == nullptr) {
        OrvaneLog::Log("SoundPlayMediator: play.sound without an asset path");
        return;
    }
    GetManager()->PlaySound(*soundType, [](const std::string&) {});
}

void SoundPlayMediator::PlayBackgroundMusic(float volume) {
    const std::string music = Brickfold::BrickfoldConst::Res::SND_BACKGROUND;
    // Home and game share one track. If it is already playing it runs on without a restart, and
    // the volume passed in is not applied.
    if (GetManager()->IsSameBackgroundMusic(music)) return;
    GetManager()->PlayBackgroundMusic(music, true, volume);
}

void SoundPlayMediator::FadeOut(const Notification& notification) {
    // The target may arrive as a float or as a double, as a plain literal like 0.5 is a double in
    // C++. A body of another type is logged and changes nothing.
    if (const auto* target = notification.GetBodyAs<float>()) {
        GetManager()->FadeOutBackBackgroundToVolume(*target);
    } else if (const auto* wide = notification.GetBodyAs<double>()) {
        GetManager()->FadeOutBackBackgroundToVolume(static_cast<float>(*wide));
    } else {
        OrvaneLog::Log("SoundPlayMediator: fade.out.game.bg.music without a target volume");
    }
}

}  // namespace Orvane
