#pragma once

#include "engine/AudioDevice.h"

namespace Engine {

// A device that plays nothing: for headless runs and for tests that must
// not touch the machine's sound output. Voices never report playing.
class SilentAudioDevice : public AudioDevice {
public:
    bool IsAvailable() const override { return false; }
    AudioVoice Play(const std::shared_ptr<const AudioClip>& /*clip*/, const AudioPlayback& /*playback*/) override {
        return 0;
    }
    void Stop(AudioVoice /*voice*/) override {}
    void SetVolume(AudioVoice /*voice*/, float /*volume*/) override {}
    bool IsPlaying(AudioVoice /*voice*/) const override { return false; }
};

}  // namespace Engine
