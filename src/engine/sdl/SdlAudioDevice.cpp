#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/OrvaneLog.h"

namespace Engine {

using Orvane::OrvaneLog;

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a key click follows the tap.
constexpr int kOutputBufferFrames = 1024;
constexpr int kInitialMixerChannels = 16;

SDL_RWops* ReadFrom(const AudioClip& clip) {
    const std::string_view bytes = clip.GetBytes();
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() { mOpen = Open(); }

bool SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        OrvaneLog::Log("SdlAudioDevice: no audio driver (", SDL_GetError(), "); the game stays silent");
        return false;
    }
    mSubsystemStarted = true;
    if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kOutputBufferFrames) != 0) {
        OrvaneLog::Log("SdlAudioDevice: no audio output (", Mix_GetError(), "); the game stays silent");
        return false;
    }
    mChannelVoices.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialMixerChannels)), 0);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (mOpen) {
        Mix_HaltChannel(-1);
        StopStream();
        for (auto& [clip, cached] : mChunks) Mix_FreeChunk(cached.chunk);
        mChunks.clear();
        Mix_CloseAudio();
    }
    if (mSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

AudioVoice SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) {
    if (!mOpen || !clip) return 0;
    return playback.streamed ? PlayStream(clip, playback) : PlayChunk(clip, playback);
}

AudioVoice SdlAudioDevice::PlayChunk(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return 0;
    const int channel = IdleChannel();
    if (channel < 0) return 0;
    // The volume goes on before the first sample is mixed.
    Mix_Volume(channel, MixerVolume(playback.volume));
    if (Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0) < 0) {
        OrvaneLog::Log("SdlAudioDevice: ", clip->GetAssetPath(), " did not start (", Mix_GetError(), ")");
        return 0;
    }
    const AudioVoice voice = mNextVoice++;
    mChannelVoices[static_cast<size_t>(channel)] = voice;
    return voice;
}

AudioVoice SdlAudioDevice::PlayStream(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) {
    StopStream();
    SDL_RWops* source = ReadFrom(*clip);
    // The mixer tells the format from the content; the stream frees the
    // reader (not the bytes, which the clip owns) when the music is freed.
    mMusic = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (mMusic == nullptr) {
        OrvaneLog::Log("SdlAudioDevice: cannot stream ", clip->GetAssetPath(), " (", Mix_GetError(), ")");
        return 0;
    }
    mMusicClip = clip;
    Mix_VolumeMusic(MixerVolume(playback.volume));
    if (Mix_PlayMusic(mMusic, playback.loop ? -1 : 1) != 0) {
        OrvaneLog::Log("SdlAudioDevice: ", clip->GetAssetPath(), " did not start (", Mix_GetError(), ")");
        StopStream();
        return 0;
    }
    mMusicVoice = mNextVoice++;
    return mMusicVoice;
}

void SdlAudioDevice::StopStream() {
    if (mMusic != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(mMusic);
    }
    mMusic = nullptr;
    mMusicClip.reset();
    mMusicVoice = 0;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = mChunks.find(clip.get()); it != mChunks.end()) {
        // The address may belong to a newer clip once the old one is gone.
        if (it->second.clip.lock() == clip) return it->second.chunk;
        Mix_FreeChunk(it->second.chunk);
        mChunks.erase(it);
    }
    DropExpiredChunks();
    SDL_RWops* source = ReadFrom(*clip);
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
        OrvaneLog::Log("SdlAudioDevice: cannot decode ", clip->GetAssetPath(), " (", Mix_GetError(), ")");
        return nullptr;
    }
    mChunks.emplace(clip.get(), CachedChunk{clip, chunk});
    return chunk;
}

void SdlAudioDevice::DropExpiredChunks() {
    for (auto it = mChunks.begin(); it != mChunks.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = mChunks.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlAudioDevice::IdleChannel() {
    for (size_t channel = 0; channel < mChannelVoices.size(); ++channel)
        if (Mix_Playing(static_cast<int>(channel)) == 0) return static_cast<int>(channel);
    // Every channel is busy: double them rather than cut a sound short.
    const size_t before = mChannelVoices.size();
    const int now = Mix_AllocateChannels(static_cast<int>(std::max<size_t>(before * 2, kInitialMixerChannels)));
    mChannelVoices.resize(static_cast<size_t>(now), 0);
    return static_cast<size_t>(now) > before ? static_cast<int>(before) : -1;
}

int SdlAudioDevice::ChannelOf(AudioVoice voice) const {
    if (voice == 0) return -1;
    const auto it = std::find(mChannelVoices.begin(), mChannelVoices.end(), voice);
    return it == mChannelVoices.end() ? -1 : static_cast<int>(it - mChannelVoices.begin());
}

void SdlAudioDevice::Stop(AudioVoice voice) {
    if (!mOpen || voice == 0) return;
    if (voice == mMusicVoice) {
        StopStream();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        mChannelVoices[static_cast<size_t>(channel)] = 0;
    }
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (!mOpen || voice == 0) return;
    if (voice == mMusicVoice) {
        Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
    if (!mOpen || voice == 0) return false;
    if (voice == mMusicVoice) return Mix_PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Engine
