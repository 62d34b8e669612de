#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace SoundGen {

// Writes mono samples (-1..1) as a 16-bit PCM wave file. The file is
// written beside its final name and renamed into place, so a failed run
// never leaves half a clip behind.
class WaveWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

    // The bytes of the file Write would write.
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace SoundGen
