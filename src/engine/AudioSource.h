#pragma once

#include <memory>

#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace Engine {

class AudioClip;

// A place sound comes from: one clip at a time, played once or looping at
// a volume, on the main audio device. Settings made while it plays apply
// to the next Play, except volume and mute, which apply at once. The sound
// stops when the object is destroyed.
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { mClip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& GetClip() const { return mClip; }

    void SetLoop(bool loop) { mLoop = loop; }
    bool GetLoop() const { return mLoop; }

    // Kept within 0..1.
    void SetVolume(float volume);
    float GetVolume() const { return mVolume; }

    // Recorded for callers that compute lengths from it; see AudioPlayback.
    void SetPitch(float pitch) { mPitch = pitch; }
    float GetPitch() const { return mPitch; }

    void SetMute(bool mute);
    bool GetMute() const { return mMute; }

    // Streams the clip instead of decoding it whole (music).
    void SetStreamed(bool streamed) { mStreamed = streamed; }
    bool GetStreamed() const { return mStreamed; }

    // Starts the clip from its beginning, ending what this source played
    // before; without a clip it writes a debug line and plays nothing.
    void Play();
    void Stop();
    // False on a silent device, where nothing is ever heard.
    bool IsPlaying() const;

    void OnDestroy() override { Stop(); }

private:
    float AudibleVolume() const { return mMute ? 0.0f : mVolume; }

    std::shared_ptr<const AudioClip> mClip;
    bool mLoop = false;
    float mVolume = 1;
    float mPitch = 1;
    bool mMute = false;
    bool mStreamed = false;

    // The device that plays the current voice, kept so the voice can be
    // stopped there even after another device was installed.
    std::shared_ptr<AudioDevice> mDevice;
    AudioVoice mVoice = 0;
};

}  // namespace Engine
