#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Subject.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Orvane {

// One effect channel: an object under the sound manager with an audio
// source of its own. It plays one clip at a time and, once the clip has
// ended, tells the manager (PlaybackComplete), which takes it back into the
// pool, and then the caller (the callback given with the sound).
//
// The end is found by waiting out the clip's length plus
// SoundManager::RELEASE_MARGIN, then checking the audio source every
// SoundManager::RETRYRELEASE_WAIT seconds until it has stopped. The waits
// run on the main scheduler, bound to the player's object.
class SoundPlayer : public Engine::Component {
public:
    using FinishedCallback = std::function<void(const std::string& soundType)>;

    // Takes (or adds) the audio source of the player's object.
    void Setup();

    Engine::Subject<SoundPlayer*>& PlaybackComplete() { return mPlaybackComplete; }

    // Plays clip once as soundType, at volume and pitch.
    void Play(const std::string& soundType, std::shared_ptr<const Engine::AudioClip> clip, float volume, float pitch,
              FinishedCallback callback);

    // True from Play until the end has been found.
    bool IsPlaying() const { return _isWaiting; }
    // The sound type now playing; empty when idle.
    const std::string& GetCurrentSound() const { return _currentSound; }
    Engine::AudioSource* GetAudioSource() const { return _audioSource; }

private:
    void WaitThenCheck(double seconds);
    void CheckFinished();
    void Finish();

    Engine::Subject<SoundPlayer*> mPlaybackComplete;
    Engine::AudioSource* _audioSource = nullptr;
    std::string _currentSound;
    FinishedCallback _currentCallback;
    Engine::TimerHandle _currentWait;
    bool _isWaiting = false;
};

}  // namespace Orvane
