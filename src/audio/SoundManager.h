#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/MonoSingleton.h"
#include "audio/SoundEntity.h"
#include "engine/Scheduler.h"
#include "engine/SubscriptionBag.h"
#include "engine/Tween.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Orvane {

class SoundPlayer;

// All the game's sound: one-shot effects on a pool of reusable players and
// the background music on an audio source of the manager's own. A scene
// object for the whole run, reached through SoundManager::Instance().
// Screens never call it: they send notifications, which SoundPlayMediator
// (registered when the manager is made) turns into these calls after
// checking the player's settings.
//
// A sound type is the asset path of its clip. A clip that cannot be
// loaded writes a debug line and plays nothing.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr float RELEASE_MARGIN = 0.05f;
    static constexpr float RETRYRELEASE_WAIT = 0.1f;
    static constexpr const char* SOUNDPLAYER_GO_NAMEBASE = "SoundPlayer";
    static constexpr float FADE_IN_SECONDS = 0.4f;
    static constexpr float FADE_OUT_SECONDS = 0.6f;
    // Volume added per frame by the fade-in step after the music starts.
    static constexpr float FADE_IN_STEP = 0.01f;

    using PlayFinishedCallback = std::function<void(const std::string& soundType)>;

    // Makes the pool and the music channel, then registers the mediator.
    void OnSingletonCreate() override;

    // Plays soundType once; playFinishedCallback hears the type when it has
    // ended. Dropped when every player is busy and the pool may not grow.
    void PlaySound(const std::string& soundType, PlayFinishedCallback playFinishedCallback);

    // Loads musicPath on a later frame and plays it on the music channel.
    void PlayBackgroundMusic(const std::string& musicPath, bool loop, float volume);
    // True when musicPath was the last music asked for and it is playing.
    bool IsSameBackgroundMusic(const std::string& musicPath) const;
    // Stops the music (a later play starts it from the beginning) and
    // drops a music load still on its way.
    void PauseBackgroundMusic();
    void FadeInBackgroundMusicToVolume(float targetVolume);
    void FadeOutBackBackgroundToVolume(float targetVolume);

    void SetCanGrowPool(bool canGrow) { _canGrowPool = canGrow; }
    bool GetCanGrowPool() const { return _canGrowPool; }
    bool IsInitialized() const { return _initialized; }
    // Idle players; the last one is reused first.
    const std::vector<SoundPlayer*>& GetIdlePlayers() const { return _soundPlayerPool; }
    Engine::AudioSource* GetBackgroundAudioSource() const { return backgroundAudioSource; }
    const std::string& GetCurrentBackgroundMusicPath() const { return mCurrentBackgroundMusicPath; }

private:
    void Initialize();
    void RegisterMediator();
    SoundPlayer* CreateSoundPlayer();
    SoundEntity& PickEntity(const std::string& soundType);
    void StartBackgroundMusic(std::shared_ptr<const Engine::AudioClip> clip, bool loop, float volume);
    void StartFadeInStep();
    void FadeInStep();
    void TweenMusicVolume(float targetVolume, float seconds);

    int _initialPoolSize = 10;
    bool _canGrowPool = true;
    std::unordered_map<std::string, std::vector<SoundEntity>> _soundMap;
    std::vector<SoundPlayer*> _soundPlayerPool;
    bool _initialized = false;
    int _soundPlayerNameIndex = 0;
    Engine::AudioSource* backgroundAudioSource = nullptr;
    bool _backgroundInitialized = false;
    std::string mCurrentBackgroundMusicPath;
    bool mFadeInBackgroundMusic = false;
    float mFadeInVolume = 1;

    // Each music request gets a number; a load that arrives after a newer
    // request, or after the music was stopped, is dropped.
    uint64_t mMusicRequest = 0;
    Engine::TimerHandle mFadeInStep;
    Engine::Tween mVolumeTween;
    Engine::SubscriptionBag mPlayerSubscriptions;
};

}  // namespace Orvane
