#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

// One sound started on a device; 0 names none. A voice that has finished
// or was stopped just reports that it is not playing.
using AudioVoice = uint64_t;

// How a voice plays its clip.
struct AudioPlayback {
    bool loop = false;
    // 0 (silent) to 1 (the clip's own level).
    float volume = 1;
    // Playback speed. The desktop mixer cannot resample a voice on its own,
    // so it plays every clip at its own pitch and ignores this.
    float pitch = 1;
    // Long clips (music) are decoded while they play instead of all at
    // once; a device streams one clip at a time, and a new stream ends the
    // one before.
    bool streamed = false;
};

// The sound output. The platform backend opens the machine's output on
// first use; without one (no sound hardware, a headless run with no audio
// driver) it stays silent: every call is accepted and nothing plays, so
// the game runs on the same either way. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // False when nothing will be heard from this device.
    virtual bool IsAvailable() const = 0;

    // Starts clip from its beginning; 0 when it could not be started.
    virtual AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const AudioPlayback& playback) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;

    // The device the current world plays through: the one installed with
    // SetMain, else the platform's, opened on first use.
    static AudioDevice& Main();
    static std::shared_ptr<AudioDevice> MainShared();
    // Installs device as the main one (a silent one for headless runs, a
    // fake one in tests); null goes back to the platform's on next use.
    // Voices already started stay on the device that started them.
    static void SetMain(std::shared_ptr<AudioDevice> device);
};

}  // namespace Engine
