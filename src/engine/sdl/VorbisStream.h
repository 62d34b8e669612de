#pragma once

#include <memory>
#include <string>
#include <vector>

struct _SDL_AudioStream;

namespace Engine {

class AudioClip;
class VorbisFile;

// An Ogg Vorbis clip (the music) decoded as it plays, straight from the
// clip's bytes, and converted by SDL's resampler to the mixer's float
// stereo. A looping stream goes back to the clip's first sample when the
// last one has been decoded and feeds the same converter on, so the join
// is resampled like any other two neighbouring samples: no gap, no click.
class VorbisStream {
public:
    // The stream, or null with the reason in error.
    static std::unique_ptr<VorbisStream> Open(std::shared_ptr<const AudioClip> clip, int rate, bool loop,
                                              std::string& error);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Writes up to frames stereo frames into out and returns how many it
    // wrote: all of them, unless a stream that does not loop has ended.
    // Allocates nothing once the first pieces are decoded.
    int Read(float* out, int frames);
    // The last frame has been read.
    bool HasEnded() const { return mEnded; }

private:
    VorbisStream(std::shared_ptr<const AudioClip> clip, std::unique_ptr<VorbisFile> file, bool loop);

    // Decodes one more piece into the converter; at the end, either starts
    // the clip again or flushes the converter.
    void Feed();

    // Holds the bytes the file reads from.
    std::shared_ptr<const AudioClip> mClip;
    std::unique_ptr<VorbisFile> mFile;
    _SDL_AudioStream* mConverter = nullptr;
    std::vector<float> mInterleaved;
    bool mLoop;
    // Rewinds in a row without a sample between them: an empty clip.
    int mEmptyRewinds = 0;
    bool mDecoded = false;
    bool mEnded = false;
};

}  // namespace Engine
