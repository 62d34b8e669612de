/*
 * Plays one voice at a time by remembering the device and voice of the last Play. Volume, mute,
 * Stop and IsPlaying all act on that pair, and Stop clears it.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    // While muted the audible volume is 0, so a new volume is stored but not heard until the mute
    // is lifted.
    if (mDevice && mVoice != 0) mDevice->SetVolume(mVoice, AudibleVolume());
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    if (mDevice && mVoice != 0) mDevice->SetVolume(mVoice, AudibleVolume());
}

void AudioSource::Play() {
    // Comes before the clip check, so a source whose clip was set to null still ends its old
    // sound.
    Stop();
    if (!mClip) {
        const GameObject* object = GetGameObject();
        Orvane::OrvaneLog::Log("AudioSource: no clip to play on ", object != nullptr ? object->GetName() : "?");
        return;
    }
    mDevice = AudioDevice::MainShared();
    mVoice = mDevice->Play(mClip, AudioPlayback{mLoop, AudibleVolume(), mPitch, mStreamed});
}

void AudioSource::Stop() {
    if (mDevice && mVoice != 0) mDevice->Stop(mVoice);
    mVoice = 0;
    mDevice.reset();
}

bool AudioSource::IsPlaying() const { return mDevice && mVoice != 0 && mDevice->IsPlaying(mVoice); }

}  // namespace Engine
