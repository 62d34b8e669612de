#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Mediator.h"

namespace Orvane {

class SoundManager;

// Turns the sound notifications into SoundManager calls, after checking
// the player's settings: effects only while sound is on, music only while
// music is on, and "pause.bg.music" always. Before the player record is
// registered the settings' defaults apply (sound on, music off).
//
// The mediator outlives nothing: once its manager's object is gone every
// notification is ignored.
class SoundPlayMediator : public Mediator {
public:
    static constexpr const char* NAME = "SoundManager";
    static constexpr float HOME_MUSIC_VOLUME = 1.0f;
    static constexpr float GAME_MUSIC_VOLUME = 0.9f;

    explicit SoundPlayMediator(SoundManager* manager);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

private:
    SoundManager* GetManager() const;
    static bool SoundOpened();
    static bool MusicOpened();

    void PlaySound(const Notification& notification);
    void PlayBackgroundMusic(float volume);
    void FadeOut(const Notification& notification);

    std::weak_ptr<void> mManagerLife;
};

}  // namespace Orvane
