#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/AudioDevice.h"
#include "engine/sdl/AudioMixer.h"
#include "engine/sdl/DecodedSound.h"

namespace Engine {

// The audio output: an SDL audio device whose callback runs the game's
// own mixer. Short clips are decoded once (cached per clip, dropped once
// the clip is gone) and any number of voices play them at once; a
// streamed clip (the music) is decoded from the clip's bytes as it plays.
// The game thread touches the mixer only inside short sections under the
// device's audio lock.
//
// Opening fails quietly when the machine has no output (or SDL_AUDIODRIVER
// names a driver that cannot open): a debug line says so and the device
// is silent from then on. SDL_AUDIODRIVER=dummy opens a device that
// mixes into nothing, for runs that want the real mixer without sound.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsAvailable() const override { return mDevice != 0; }
    AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;

    // The voices the mixer holds, finished ones not yet forgotten included.
    size_t GetVoiceCount() const;
    // The clips whose decoded sound is kept, gone ones not yet dropped included.
    size_t GetCachedSoundCount() const { return mSounds.size(); }

private:
    struct CachedSound {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<const DecodedSound> sound;
    };
    // Holds the device's audio lock for one short section.
    class MixerLock;

    void Open();
    AudioVoice PlayDecoded(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback);
    AudioVoice PlayStream(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback);
    void StopStream();
    std::shared_ptr<const DecodedSound> SoundFor(const std::shared_ptr<const AudioClip>& clip);
    void DropExpiredSounds();
    static void MixInto(void* self, uint8_t* stream, int bytes);

    bool mSubsystemStarted = false;
    uint32_t mDevice = 0;
    int mRate = 0;
    AudioVoice mNextVoice = 1;
    std::unique_ptr<AudioMixer> mMixer;
    std::unordered_map<const AudioClip*, CachedSound> mSounds;
    // The streamed clip's voice, in the mixer's stream or (a wave, played
    // from its decoded samples) among its voices.
    AudioVoice mStreamVoice = 0;
};

}  // namespace Engine
