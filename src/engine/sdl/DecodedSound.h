#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A short clip decoded in full, ready to mix: 16-bit samples at the
// output's rate, one channel (mixed to both sides) or two, interleaved.
// Kept at the clip's own channel count, a mono key click costs half what
// a stereo copy would.
struct DecodedSound {
    std::vector<int16_t> samples;
    int channels = 1;

    size_t GetFrames() const { return samples.size() / static_cast<size_t>(channels); }
};

}  // namespace Engine
