#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What an Ogg Vorbis file says about its length without decoding it: the
// sample rate from the Vorbis identification header on the first page and
// the sample count from the granule position of the last page (the encoder
// writes the exact count there).
struct OggHeader {
    uint32_t sampleRate = 0;
    uint8_t channels = 0;
    uint64_t frameCount = 0;  // samples per channel

    // The header of bytes, or nothing with the reason in *reason (no
    // Vorbis stream, or no page with a sample count).
    static std::optional<OggHeader> Read(std::string_view bytes, std::string* reason = nullptr);

    double GetLengthSeconds() const;
};

}  // namespace Engine
