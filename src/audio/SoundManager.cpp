/*
 * Plays effects by lending out pooled players and plays music through one audio source on the
 * manager's own object. An effect takes a player from the pool, and the player's completion event
 * puts it back. Music is loaded asynchronously and started in the load's callback, where a request
 * number tells whether the result is still wanted. Initialize must have run before the pool or the
 * music source is used, so effects and volume tweens call it themselves if needed.
 */
#include "audio/SoundManager.h"

#include "app/CommonUtils.h"
#include "app/GameFacade.h"
#include "audio/SoundPlayMediator.h"
#include "audio/SoundPlayer.h"
#include "content/AssetLoader.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/TweenShortcuts.h"

namespace Orvane {

// The pool and the music source are made before the mediator is registered, so the first
// notification already finds them ready.
void SoundManager::OnSingletonCreate() {
    Initialize();
    RegisterMediator();
}

void SoundManager::Initialize() {
    // Several entry points call this; without the guard a second call would add another ten
    // players to the pool.
    if (_initialized) return;
    backgroundAudioSource = GetGameObject()->GetOrAddComponent<Engine::AudioSource>();
    backgroundAudioSource->SetStreamed(true);
    for (int i = 0; i < _initialPoolSize; ++i) _soundPlayerPool.push_back(CreateSoundPlayer());
    _initialized = true;
}

void SoundManager::RegisterMediator() {
    auto& facade = Brickfold::Scripts::GameFacade::Instance();
    // A mediator left by an earlier manager (destroyed since) would keep
    // the name and swallow every notification.
    if (facade.HasMediator(SoundPlayMediator::NAME)) facade.RemoveMediator(SoundPlayMediator::NAME);
    facade.RegisterMediator(std::make_shared<SoundPlayMediator>(this));
}

SoundPlayer* SoundManager::CreateSoundPlayer() {
    // The index is raised before use, so the first pool is named SoundPlayer1 to SoundPlayer10 and
    // players added later continue from 11.
    const std::string name = SOUNDPLAYER_GO_NAMEBASE + std::to_string(++_soundPlayerNameIndex);
    auto* player = Engine::GameObject::Create(name, GetGameObject())->AddComponent<SoundPlayer>();
    player->Setup();
    // This subscription is the only way back into the pool after playing. A new player is not
    // pooled here: the caller pushes it.
    mPlayerSubscriptions += player->PlaybackComplete().Subscribe(
        [this](SoundPlayer* finished) { _soundPlayerPool.push_back(finished); });
    return player;
}

SoundEntity& SoundManager::PickEntity(const std::string& soundType) {
    std::vector<SoundEntity>& entities = _soundMap[soundType];
    // The map lookup creates an empty list for a type not seen before, so one default variant is
    // added to give the random pick something to choose from.
    if (entities.empty()) entities.emplace_back(soundType);
    const int32_t count = static_cast<int32_t>(entities.size());
    return entities[static_cast<size_t>(CommonUtils::GetRandom(0, count))];
}

namespace {

// Scales a random draw into the range: from 0.8 to 1.2, a draw of 0.25 gives 0.9. With both ends
// at 1, a variant's default, the result is 1 whatever is drawn.
float UniformIn(float low, float high) { return low + (high - low) * static_cast<float>(CommonUtils::GetRandom()); }

}  // namespace

void SoundManager::PlaySound(const std::string& soundType, PlayFinishedCallback playFinishedCallback) {
    if (!_initialized) Initialize();
    if (soundType.empty()) return;
    SoundEntity& entity = PickEntity(soundType);
    if (_soundPlayerPool.empty()) {
        if (!_canGrowPool) return;
        _soundPlayerPool.push_back(CreateSoundPlayer());
    }
    entity.audioClip = AssetLoader::LoadAsset<Engine::AudioClip>(entity.soundType);
    if (!entity.audioClip) {
        OrvaneLog::Log("SoundManager: no clip at ", soundType, "; nothing plays");
        return;
    }
    // The player leaves the pool only once the clip is known to exist. Taken earlier, it would be
    // lost on a failed load, since it returns only by finishing a sound.
    SoundPlayer* player = _soundPlayerPool.back();
    _soundPlayerPool.pop_back();
    player->Play(soundType, entity.audioClip, UniformIn(entity.volumeLow, entity.volumeHigh),
                 UniformIn(entity.pitchLow, entity.pitchHigh), std::move(playFinishedCallback));
}

void SoundManager::PlayBackgroundMusic(const std::string& musicPath, bool loop, float volume) {
    mFadeInBackgroundMusic = false;
    mFadeInVolume = volume;
    mCurrentBackgroundMusicPath = musicPath;
    // If music A is request 1 and B is asked for before A has loaded, the counter stands at 2 and
    // A's result is dropped on arrival.
    const uint64_t request = ++mMusicRequest;
    const std::weak_ptr<void> life = GetGameObject()->GetLifeToken();
    AssetLoader::LoadAssetAsync(musicPath, Engine::AssetKind::Audio,
                                [this, life, request, musicPath, loop, volume](Engine::AssetPtr asset) {
                                    // The life token is tested first because reading mMusicRequest
                                    // goes through this, which is invalid once the manager's
                                    // object is gone.
                                    if (life.expired() || request != mMusicRequest) return;
                                    auto clip = std::dynamic_pointer_cast<const Engine::AudioClip>(asset);
                                    if (!clip) {
                                        OrvaneLog::Log("SoundManager: no music at ", musicPath, "; nothing plays");
                                        return;
                                    }
                                    StartBackgroundMusic(std::move(clip), loop, volume);
                                });
}

void SoundManager::StartBackgroundMusic(std::shared_ptr<const Engine::AudioClip> clip, bool loop, float volume) {
    _backgroundInitialized = true;
    backgroundAudioSource->SetClip(std::move(clip));
    backgroundAudioSource->SetLoop(loop);
    backgroundAudioSource->SetMute(false);
    backgroundAudioSource->SetVolume(volume);
    backgroundAudioSource->Play();
    mFadeInBackgroundMusic = true;
    StartFadeInStep();
}

void SoundManager::StartFadeInStep() {
    // Ends the step of the previous music, so that two steps never raise the volume in the same
    // frame.
    mFadeInStep.Cancel();
    mFadeInStep = Engine::Scheduler::Main().EveryFrame([this](float) { FadeInStep(); }, GetGameObject());
}

void SoundManager::FadeInStep() {
    // The volume is compared with the target before the step is added, so the last step may pass
    // the target by less than FADE_IN_STEP.
    if (mFadeInBackgroundMusic && backgroundAudioSource->GetVolume() < mFadeInVolume) {
        backgroundAudioSource->SetVolume(backgroundAudioSource->GetVolume() + FADE_IN_STEP);
        return;
    }
    mFadeInBackgroundMusic = false;
    mFadeInStep.Cancel();
}

bool SoundManager::IsSameBackgroundMusic(const std::string& musicPath) const {
    return musicPath == mCurrentBackgroundMusicPath && backgroundAudioSource != nullptr &&
           backgroundAudioSource->IsPlaying();
}

void SoundManager::PauseBackgroundMusic() {
    // Moving the counter on makes a load still under way fail its comparison, so it cannot start
    // music after the pause.
    ++mMusicRequest;
    if (backgroundAudioSource != nullptr) backgroundAudioSource->Stop();
}

void SoundManager::FadeInBackgroundMusicToVolume(float targetVolume) { TweenMusicVolume(targetVolume, FADE_IN_SECONDS); }

void SoundManager::FadeOutBackBackgroundToVolume(float targetVolume) {
    TweenMusicVolume(targetVolume, FADE_OUT_SECONDS);
}

void SoundManager::TweenMusicVolume(float targetVolume, float seconds) {
    if (!_initialized) Initialize();
    // An older tween would go on writing the same volume and fight with the new one.
    mVolumeTween.Kill();
    // The lambdas capture the source itself and not the manager; the tween is tied to the game
    // object that owns the source.
    Engine::AudioSource* source = backgroundAudioSource;
    mVolumeTween = Engine::TweenShortcuts::Value([source] { return source->GetVolume(); },
                                                 [source](float volume) { source->SetVolume(volume); }, targetVolume,
                                                 seconds, GetGameObject());
}

}  // namespace Orvane
