/*
 * Mixes sounds into a stereo float buffer. Mix clears the buffer, lets MixVoice and MixStream add
 * to it, and clips the sum at the end. A voice moves from AddVoice through repeated mixes until it
 * is marked finished, and stays in the list until DropFinished or Stop removes it. The stream is
 * kept apart, under its own voice id and volume.
 */
#include "engine/sdl/AudioMixer.h"

#include <algorithm>

namespace Engine {

// Two floats per frame, and at least one frame, so MixStream has room to read into.
AudioMixer::AudioMixer(int maxFrames) : mStreamPiece(static_cast<size_t>(std::max(maxFrames, 1)) * 2) {}

void AudioMixer::AddVoice(AudioVoice voice, std::shared_ptr<const DecodedSound> sound, float volume, bool loop) {
    mVoices.push_back(Voice{voice, std::move(sound), 0, volume, loop, false});
}

std::unique_ptr<VorbisStream> AudioMixer::SetStream(AudioVoice voice, std::unique_ptr<VorbisStream> stream,
                                                    float volume) {
    std::swap(mStream, stream);
    // The id is 0 exactly when there is no stream. IsPlaying counts on that when it uses mStream
    // without a null check.
    mStreamVoice = mStream ? voice : 0;
    mStreamVolume = volume;
    return stream;
}

// Only decoded voices end here; the stream is ended through SetStream.
void AudioMixer::Stop(AudioVoice voice) {
    std::erase_if(mVoices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetVolume(AudioVoice voice, float volume) {
    if (voice != 0 && voice == mStreamVoice) mStreamVolume = volume;
    for (Voice& v : mVoices)
        if (v.id == voice) v.volume = volume;
}

bool AudioMixer::IsPlaying(AudioVoice voice) const {
    if (voice == 0) return false;
    if (voice == mStreamVoice) return !mStream->HasEnded();
    return std::any_of(mVoices.begin(), mVoices.end(), [voice](const Voice& v) { return v.id == voice && !v.finished; });
}

void AudioMixer::DropFinished() {
    std::erase_if(mVoices, [](const Voice& v) { return v.finished; });
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& voice : mVoices)
        if (!voice.finished) MixVoice(voice, out, frames);
    if (mStream && !mStream->HasEnded()) MixStream(out, frames);
    // Clipped once, after the sum: 0.8 + 0.8 - 0.9 comes out as 0.7, where clipping on the way
    // would give 0.1.
    for (float* s = out; s != out + static_cast<ptrdiff_t>(frames) * 2; ++s) *s = std::clamp(*s, -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) {
    const DecodedSound& sound = *voice.sound;
    const size_t length = sound.GetFrames();
    // Brings 16-bit samples to full scale: -32768 becomes -1.0 at volume 1.
    const float gain = voice.volume / 32768.0f;
    const int16_t* samples = sound.samples.data();
    for (size_t done = 0; done < static_cast<size_t>(frames);) {
        if (voice.frame >= length) {
            // An empty sound ends even when looped, as rewinding it would never fill a frame.
            if (!voice.loop || length == 0) {
                voice.finished = true;
                return;
            }
            voice.frame = 0;
        }
        // Runs up to the sound's end or the buffer's. A loop of 100 frames at frame 90, asked for
        // 64, adds 10, rewinds, then adds 54.
        const size_t run = std::min(length - voice.frame, static_cast<size_t>(frames) - done);
        float* to = out + done * 2;
        if (sound.channels == 1) {
            for (const int16_t* s = samples + voice.frame; s != samples + voice.frame + run; ++s, to += 2) {
                to[0] += *s * gain;
                to[1] += *s * gain;
            }
        } else {
            const int16_t* from = samples + voice.frame * 2;
            for (size_t i = 0; i < run * 2; ++i) to[i] += from[i] * gain;
        }
        voice.frame += run;
        done += run;
    }
    // A sound that ends exactly with the buffer is marked now, not a mix later.
    if (voice.frame >= length && !voice.loop) voice.finished = true;
}

void AudioMixer::MixStream(float* out, int frames) {
    const int pieceFrames = static_cast<int>(mStreamPiece.size() / 2);
    for (int done = 0; done < frames;) {
        const int read = mStream->Read(mStreamPiece.data(), std::min(pieceFrames, frames - done));
        float* to = out + static_cast<ptrdiff_t>(done) * 2;
        for (int i = 0; i < read * 2; ++i) to[i] += mStreamPiece[static_cast<size_t>(i)] * mStreamVolume;
        done += read;
        if (mStream->HasEnded()) return;
        // Nothing read though the stream has not ended: the rest stays without it rather than
        // looping here.
        if (read == 0) return;
    }
}

}  // namespace Engine
