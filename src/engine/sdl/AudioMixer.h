#pragma once

#include <memory>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/sdl/DecodedSound.h"
#include "engine/sdl/VorbisStream.h"

namespace Engine {

// Sums the voices playing decoded sounds and the one stream into float
// stereo, each at its own volume, clipped to full scale. It does no
// locking of its own: the device calls it with its audio lock held, from
// the audio thread to mix and from the game thread to start and stop.
// Mixing allocates and frees nothing: a voice that finishes is only
// marked, and its sound is let go by DropFinished on the game thread.
class AudioMixer {
public:
    // maxFrames: the most frames the stream is asked for at once.
    explicit AudioMixer(int maxFrames);

    void AddVoice(AudioVoice voice, std::shared_ptr<const DecodedSound> sound, float volume, bool loop);
    // Puts stream in place of the one playing and hands that one back, to
    // be freed once the lock is let go; a null stream just ends the old one.
    std::unique_ptr<VorbisStream> SetStream(AudioVoice voice, std::unique_ptr<VorbisStream> stream, float volume);
    void Stop(AudioVoice voice);
    void SetVolume(AudioVoice voice, float volume);
    bool IsPlaying(AudioVoice voice) const;
    // Forgets the voices that have played to their end.
    void DropFinished();
    size_t GetVoiceCount() const { return mVoices.size(); }

    // Writes frames stereo frames of the mix into out.
    void Mix(float* out, int frames);

private:
    struct Voice {
        AudioVoice id = 0;
        std::shared_ptr<const DecodedSound> sound;
        size_t frame = 0;
        float volume = 1;
        bool loop = false;
        bool finished = false;
    };

    static void MixVoice(Voice& voice, float* out, int frames);
    void MixStream(float* out, int frames);

    std::vector<Voice> mVoices;
    std::unique_ptr<VorbisStream> mStream;
    AudioVoice mStreamVoice = 0;
    float mStreamVolume = 1;
    std::vector<float> mStreamPiece;
};

}  // namespace Engine
