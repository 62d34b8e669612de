#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

// The audio output through SDL2_mixer. Short clips are decoded once into
// mixer chunks (cached per clip) and each voice plays on a mixer channel of
// its own; more channels are allocated when all are busy. A streamed clip
// plays as the mixer's music, read from the clip's bytes as it plays.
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

    bool IsAvailable() const override { return mOpen; }
    AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;

    int GetChannelCount() const { return static_cast<int>(mChannelVoices.size()); }

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    bool Open();
    AudioVoice PlayChunk(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback);
    AudioVoice PlayStream(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback);
    void StopStream();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void DropExpiredChunks();
    int IdleChannel();
    int ChannelOf(AudioVoice voice) const;
    static int MixerVolume(float volume);

    bool mOpen = false;
    bool mSubsystemStarted = false;
    AudioVoice mNextVoice = 1;

    // The voice each mixer channel was last given.
    std::vector<AudioVoice> mChannelVoices;
    std::unordered_map<const AudioClip*, CachedChunk> mChunks;

    // The music reads its clip's bytes while it plays, so the clip is held.
    Mix_Music* mMusic = nullptr;
    std::shared_ptr<const AudioClip> mMusicClip;
    AudioVoice mMusicVoice = 0;
};

}  // namespace Engine
