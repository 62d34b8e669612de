#pragma once

#include <string_view>
#include <vector>

namespace SoundGen {

// Decodes an Ogg Vorbis clip back to samples: soundgen checks with it that
// a clip decodes to exactly the samples it encoded, and the tests measure
// the clips the game plays.
class OggVorbisReader {
public:
    struct Clip {
        std::vector<float> samples;  // interleaved when there are several channels
        int sampleRate = 0;
        int channels = 0;
    };

    // Throws std::runtime_error for bytes that are no Ogg Vorbis stream.
    static Clip Decode(std::string_view bytes);
};

}  // namespace SoundGen
