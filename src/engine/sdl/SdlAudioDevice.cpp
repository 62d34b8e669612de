/*
 * Plays clips through a mixer that SDL's audio thread pulls from via MixInto, while game calls
 * change that mixer under MixerLock. Play sends a clip either to PlayDecoded, which takes samples
 * from the cache, or to PlayStream, which first ends the previous stream. Both draw voice numbers
 * from one counter, and 0 stands for no voice. The cache, the counter and mStreamVoice are used
 * outside the lock, so the public calls belong on one thread.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/AudioClip.h"
#include "engine/OrvaneLog.h"
#include "engine/sdl/SoundDecoder.h"
#include "engine/sdl/VorbisStream.h"

namespace Engine {

using Orvane::OrvaneLog;

namespace {

constexpr int kOutputRate = 44100;
// About 23 ms at 44.1 kHz: short enough that a key click follows the tap.
constexpr int kOutputBufferFrames = 1024;

// Keeps a volume within 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
float Level(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

// While one of these lives, SDL does not run the callback, so a long section can starve the
// output. Copying is barred because each copy would unlock once more.
class SdlAudioDevice::MixerLock {
public:
    explicit MixerLock(const SdlAudioDevice& device) : mDevice(device.mDevice) { SDL_LockAudioDevice(mDevice); }
    ~MixerLock() { SDL_UnlockAudioDevice(mDevice); }
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;

private:
    SDL_AudioDeviceID mDevice;
};

SdlAudioDevice::SdlAudioDevice() { Open(); }

void SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        OrvaneLog::Log("SdlAudioDevice: no audio driver (", SDL_GetError(), "); the game stays silent");
        return;
    }
    mSubsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kOutputBufferFrames;
    wanted.callback = MixInto;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The mixer writes float stereo (SDL converts when the hardware takes
    // another format) at the hardware's own rate: clips are resampled to it
    // once, when decoded, and the mix is not resampled a second time.
    mMixer = std::make_unique<AudioMixer>(kOutputBufferFrames);
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (mDevice == 0) {
        OrvaneLog::Log("SdlAudioDevice: no audio output (", SDL_GetError(), "); the game stays silent");
        return;
    }
    mRate = obtained.freq;
    // SDL opens devices paused, so the callback starts only here, with the mixer and mRate already
    // set.
    SDL_PauseAudioDevice(mDevice, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for the callback to return, so the mixer outlives it.
    if (mDevice != 0) SDL_CloseAudioDevice(mDevice);
    // Tracked apart from mDevice, because the subsystem may have started even though no device
    // opened.
    if (mSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on SDL's audio thread with the device already locked by SDL. A stereo float frame takes 8
// bytes, so 8192 bytes ask for 1024 frames.
void SdlAudioDevice::MixInto(void* self, uint8_t* stream, int bytes) {
    static_cast<SdlAudioDevice*>(self)->mMixer->Mix(reinterpret_cast<float*>(stream),
                                                    bytes / static_cast<int>(2 * sizeof(float)));
}

AudioVoice SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) {
    if (mDevice == 0 || !clip) return 0;
    return playback.streamed ? PlayStream(clip, playback) : PlayDecoded(clip, playback);
}

AudioVoice SdlAudioDevice::PlayDecoded(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) {
    // Decoding may be slow, so it is finished before the lock is taken.
    std::shared_ptr<const DecodedSound> sound = SoundFor(clip);
    if (!sound) return 0;
    const AudioVoice voice = mNextVoice++;
    MixerLock lock(*this);
    mMixer->DropFinished();
    mMixer->AddVoice(voice, std::move(sound), Level(playback.volume), playback.loop);
    return voice;
}

AudioVoice SdlAudioDevice::PlayStream(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) {
    StopStream();
    // A wave is as large decoded as it is stored: it plays from samples.
    if (clip->GetEncoding() == AudioEncoding::Wave) {
        // Remembered as the stream's voice so that the next stream, or Stop, ends it; 0 if
        // decoding failed.
        mStreamVoice = PlayDecoded(clip, playback);
        return mStreamVoice;
    }
    // This text stands when the encoding is not Ogg, as Open is then never called to give a
    // reason.
    std::string error = "not Ogg Vorbis";
    std::unique_ptr<VorbisStream> stream =
        clip->GetEncoding() == AudioEncoding::Ogg ? VorbisStream::Open(clip, mRate, playback.loop, error) : nullptr;
    if (!stream) {
        OrvaneLog::Log("SdlAudioDevice: cannot stream ", clip->GetAssetPath(), " (", error, ")");
        return 0;
    }
    mStreamVoice = mNextVoice++;
    MixerLock lock(*this);
    mMixer->SetStream(mStreamVoice, std::move(stream), Level(playback.volume));
    return mStreamVoice;
}

// Ends the streamed clip wherever it plays: SetStream empties the mixer's stream slot, and Stop
// covers a wave held among the ordinary voices. The old stream is moved into a variable declared
// outside the locked block, so it is destroyed after the lock is released.
void SdlAudioDevice::StopStream() {
    if (mStreamVoice == 0) return;
    std::unique_ptr<VorbisStream> ended;
    {
        MixerLock lock(*this);
        ended = mMixer->SetStream(0, nullptr, 1);
        mMixer->Stop(mStreamVoice);
    }
    mStreamVoice = 0;
}

// Returns the clip's samples at the device's rate, decoding on a miss. A failure is not cached, so
// each later call tries again. Expired entries are swept only on a miss, which keeps repeated
// plays to one lookup.
std::shared_ptr<const DecodedSound> SdlAudioDevice::SoundFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = mSounds.find(clip.get()); it != mSounds.end()) {
        // The address may belong to a newer clip once the old one is gone.
        if (it->second.clip.lock() == clip) return it->second.sound;
        mSounds.erase(it);
    }
    DropExpiredSounds();
    std::string error;
    std::shared_ptr<const DecodedSound> sound = SoundDecoder::Decode(*clip, mRate, error);
    if (!sound) {
        OrvaneLog::Log("SdlAudioDevice: cannot decode ", clip->GetAssetPath(), " (", error, ")");
        return nullptr;
    }
    // The entry holds the clip weakly, so the cache does not keep it alive; a playing voice shares
    // the samples and survives the entry's removal.
    mSounds.emplace(clip.get(), CachedSound{clip, sound});
    return sound;
}

void SdlAudioDevice::DropExpiredSounds() {
    std::erase_if(mSounds, [](const auto& entry) { return entry.second.clip.expired(); });
}

void SdlAudioDevice::Stop(AudioVoice voice) {
    if (mDevice == 0 || voice == 0) return;
    // The streamed voice goes through StopStream so that mStreamVoice is cleared too.
    if (voice == mStreamVoice) {
        StopStream();
        return;
    }
    MixerLock lock(*this);
    mMixer->Stop(voice);
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (mDevice == 0 || voice == 0) return;
    MixerLock lock(*this);
    mMixer->SetVolume(voice, Level(volume));
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
    if (mDevice == 0 || voice == 0) return false;
    MixerLock lock(*this);
    return mMixer->IsPlaying(voice);
}

size_t SdlAudioDevice::GetVoiceCount() const {
    if (mDevice == 0) return 0;
    MixerLock lock(*this);
    return mMixer->GetVoiceCount();
}

}  // namespace Engine
