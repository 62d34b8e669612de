/*
 * Decodes a clip piece by piece as it is read and hands out float stereo at the rate asked for.
 * Read calls Feed until the converter holds enough, and Feed moves one piece from the VorbisFile
 * into it. Once mDecoded is set nothing more goes in, and Read only drains what is left.
 */
#include "engine/sdl/VorbisStream.h"

#include <SDL.h>

#include "engine/AudioClip.h"
#include "engine/sdl/VorbisFile.h"

namespace Engine {

namespace {

// Frames decoded per piece: about 46 ms of a 22 kHz clip.
constexpr int kPieceFrames = 1024;
constexpr int kStereoFrameBytes = 2 * static_cast<int>(sizeof(float));

}  // namespace

std::unique_ptr<VorbisStream> VorbisStream::Open(std::shared_ptr<const AudioClip> clip, int rate, bool loop,
                                                 std::string& error) {
    std::unique_ptr<VorbisFile> file = VorbisFile::Open(clip->GetBytes(), error);
    if (!file) return nullptr;
    SDL_AudioStream* converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file->GetChannels()),
                                                    file->GetRate(), AUDIO_F32SYS, 2, rate);
    if (converter == nullptr) {
        error = std::string("cannot convert its samples (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(clip), std::move(file), loop));
    stream->mConverter = converter;
    return stream;
}

// mInterleaved is sized through the member mFile, as the parameter has been moved from by then;
// this needs mFile to be declared before it.
VorbisStream::VorbisStream(std::shared_ptr<const AudioClip> clip, std::unique_ptr<VorbisFile> file, bool loop)
    : mClip(std::move(clip)),
      mFile(std::move(file)),
      mInterleaved(static_cast<size_t>(kPieceFrames * mFile->GetChannels())),
      mLoop(loop) {}

VorbisStream::~VorbisStream() { SDL_FreeAudioStream(mConverter); }

int VorbisStream::Read(float* out, int frames) {
    const int wanted = frames * kStereoFrameBytes;
    while (!mDecoded && SDL_AudioStreamAvailable(mConverter) < wanted) Feed();
    const int got = SDL_AudioStreamGet(mConverter, out, wanted);
    const int read = got > 0 ? got / kStereoFrameBytes : 0;
    // A clip whose last frames exactly fill a read ends only at the next one, which returns 0.
    if (mDecoded && read < frames) mEnded = true;
    return read;
}

void VorbisStream::Feed() {
    float** pcm = nullptr;
    const long frames = mFile->Read(pcm, kPieceFrames);
    if (frames > 0) {
        mEmptyRewinds = 0;
        const int channels = mFile->GetChannels();
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) mInterleaved[static_cast<size_t>(i * channels + c)] = pcm[c][i];
        const int bytes = static_cast<int>(frames) * channels * static_cast<int>(sizeof(float));
        // A failed put does not return: it falls through to the flush and ends the stream.
        if (SDL_AudioStreamPut(mConverter, mInterleaved.data(), bytes) == 0) return;
    } else if (frames == 0 && mLoop && mEmptyRewinds++ < 2 && mFile->Rewind()) {
        return;
    }
    // The flush releases the samples the resampler still holds, so Read can deliver the tail. A
    // looping clip gets here too when it is damaged or when two rewinds in a row brought no
    // samples, which keeps Read from looping forever.
    SDL_AudioStreamFlush(mConverter);
    mDecoded = true;
}

}  // namespace Engine
