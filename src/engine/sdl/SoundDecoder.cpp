/*
 * Turns a whole clip into 16-bit samples in memory at the rate asked for. Decode chooses a path by
 * the clip's encoding: DecodeWave lets SDL unpack the bytes, DecodeVorbis collects float samples
 * piece by piece, and both hand the result to Convert, which resamples it and settles the channel
 * count. No state is kept between calls.
 */
#include "engine/sdl/SoundDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/sdl/VorbisFile.h"

namespace Engine {

namespace {

// Frames read from a Vorbis clip per call.
constexpr int kVorbisReadFrames = 4096;
// Frames given to SDL's converter at once.
constexpr int kConvertPieceFrames = 1024;

// Converts bytes of samples in format, channels and sourceRate to the
// mixer's 16 bits at rate, keeping mono as mono and folding more than two
// channels to two.
std::shared_ptr<const DecodedSound> Convert(SDL_AudioFormat format, int channels, int sourceRate, const void* bytes,
                                            size_t size, int rate, std::string& error) {
    auto sound = std::make_shared<DecodedSound>();
    sound->channels = channels == 1 ? 1 : 2;
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), sourceRate, AUDIO_S16SYS,
                                                 static_cast<Uint8>(sound->channels), rate);
    if (stream == nullptr) {
        error = std::string("cannot convert its samples (") + SDL_GetError() + ")";
        return nullptr;
    }
    // In pieces: SDL 2.26 drops the last few hundred frames at the flush of
    // a stream that was given several thousand frames in one go.
    const size_t piece = static_cast<size_t>(kConvertPieceFrames) * SDL_AUDIO_BITSIZE(format) / 8 * channels;
    bool converted = true;
    // Each piece holds whole frames, because SDL refuses a partial one. For 16-bit stereo a piece
    // is 1024 * 2 * 2 = 4096 bytes, and 5000 frames go in as four pieces of 1024 and one of 904.
    for (size_t at = 0; converted && at < size; at += piece) {
        const auto* from = static_cast<const Uint8*>(bytes) + at;
        converted = SDL_AudioStreamPut(stream, from, static_cast<int>(std::min(piece, size - at))) == 0;
    }
    // Without the flush the converter would hold back the last samples, waiting for more input.
    converted = converted && SDL_AudioStreamFlush(stream) == 0;
    if (converted) {
        sound->samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
        const int got = SDL_AudioStreamGet(stream, sound->samples.data(),
                                           static_cast<int>(sound->samples.size() * sizeof(int16_t)));
        // SDL counts in bytes and may deliver fewer than asked, or -1, so the vector is cut to the
        // samples that arrived.
        sound->samples.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(int16_t));
    } else {
        error = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    }
    // Reached after success and failure alike: the loop stops through the flag instead of
    // returning, so the stream is freed on both paths.
    SDL_FreeAudioStream(stream);
    return converted ? sound : nullptr;
}

}  // namespace

std::shared_ptr<const DecodedSound> SoundDecoder::Decode(const AudioClip& clip, int rate, std::string& error) {
    switch (clip.GetEncoding()) {
        case AudioEncoding::Wave: return DecodeWave(clip, rate, error);
        case AudioEncoding::Ogg: return DecodeVorbis(clip, rate, error);
        case AudioEncoding::Flac: error = "FLAC is not played, only wave and Ogg Vorbis"; return nullptr;
        case AudioEncoding::Mp3: error = "MP3 is not played, only wave and Ogg Vorbis"; return nullptr;
    }
    return nullptr;
}

std::shared_ptr<const DecodedSound> SoundDecoder::DecodeWave(const AudioClip& clip, int rate, std::string& error) {
    const std::string_view bytes = clip.GetBytes();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close source itself, also when loading fails, so it is not closed here.
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &samples, &size) == nullptr) {
        error = std::string("unreadable wave (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto sound = Convert(spec.format, spec.channels, spec.freq, samples, size, rate, error);
    // SDL allocated the samples and must free them, whether or not Convert succeeded; the
    // converted sound has its own copy.
    SDL_FreeWAV(samples);
    return sound;
}

std::shared_ptr<const DecodedSound> SoundDecoder::DecodeVorbis(const AudioClip& clip, int rate, std::string& error) {
    const std::unique_ptr<VorbisFile> file = VorbisFile::Open(clip.GetBytes(), error);
    if (!file) return nullptr;
    const int channels = file->GetChannels();
    std::vector<float> interleaved;
    for (;;) {
        float** pcm = nullptr;
        const long frames = file->Read(pcm, kVorbisReadFrames);
        if (frames == 0) break;
        // Damage discards what was decoded so far, so a clip is either complete or null.
        if (frames < 0) {
            error = "a damaged Ogg Vorbis stream";
            return nullptr;
        }
        // Vorbis gives one array per channel, SDL wants the channels side by side: stereo is
        // stored as left 0, right 0, left 1, right 1. The copy is made now because the arrays last
        // only until the next Read.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) interleaved.push_back(pcm[c][i]);
    }
    return Convert(AUDIO_F32SYS, channels, file->GetRate(), interleaved.data(), interleaved.size() * sizeof(float),
                   rate, error);
}

}  // namespace Engine
