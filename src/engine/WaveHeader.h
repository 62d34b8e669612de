#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What a RIFF/WAVE file says about its samples: the format block and where
// the sample data lies. Chunks the reader does not know are skipped, and a
// data chunk that claims more bytes than the file holds is cut to what is
// there, so a truncated file still plays what it has.
struct WaveHeader {
    static constexpr uint16_t FORMAT_PCM = 1;
    static constexpr uint16_t FORMAT_FLOAT = 3;
    static constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    size_t dataOffset = 0;
    size_t dataSize = 0;

    // True for content that starts like a wave file ("RIFF" ... "WAVE").
    static bool LooksLikeWave(std::string_view bytes);

    // The header of bytes, or nothing with the reason in *reason.
    static std::optional<WaveHeader> Read(std::string_view bytes, std::string* reason = nullptr);

    // Whole sample frames (one sample per channel) in the data; 0 for
    // compressed formats, whose frames are not a fixed size.
    size_t GetFrameCount() const;
    // Seconds of sound; 0 when GetFrameCount cannot tell.
    double GetLengthSeconds() const;
};

}  // namespace Engine
