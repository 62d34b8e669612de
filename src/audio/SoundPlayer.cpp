#include "audio/SoundPlayer.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

namespace Orvane {

void SoundPlayer::Setup() { _audioSource = GetGameObject()->GetOrAddComponent<Engine::AudioSource>(); }

void SoundPlayer::Play(const std::string& soundType, std::shared_ptr<const Engine::AudioClip> clip, float volume,
                       float pitch, FinishedCallback callback) {
    _currentSound = soundType;
    _currentCallback = std::move(callback);
    const double clipLength = clip ? clip->GetLength() : 0.0;
    _audioSource->SetPitch(pitch);
    _audioSource->SetVolume(volume);
    _audioSource->SetClip(std::move(clip));
    _audioSource->SetLoop(false);
    _audioSource->Play();

    // A faster pitch ends the clip sooner.
    const double playLength = std::abs(clipLength / pitch);
    _isWaiting = true;
    WaitThenCheck(playLength + SoundManager::RELEASE_MARGIN);
}

void SoundPlayer::WaitThenCheck(double seconds) {
    // There is no game time scale, so the first wait (real time) and the
    // retries (game time) both run on the main scheduler.
    _currentWait = Engine::Scheduler::Main().After(seconds, [this] { CheckFinished(); }, GetGameObject());
}

void SoundPlayer::CheckFinished() {
    if (_audioSource->IsPlaying()) {
        WaitThenCheck(SoundManager::RETRYRELEASE_WAIT);
        return;
    }
    Finish();
}

void SoundPlayer::Finish() {
    // The state is cleared before anyone hears of the end: the callback may
    // start another sound, which can take this very player again.
    const std::string finishedSound = std::move(_currentSound);
    const FinishedCallback callback = std::move(_currentCallback);
    _currentSound.clear();
    _currentCallback = nullptr;
    _currentWait = {};
    _isWaiting = false;
    mPlaybackComplete.OnNext(this);
    if (callback) callback(finishedSound);
}

}  // namespace Orvane
