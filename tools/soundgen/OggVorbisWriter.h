#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace SoundGen {

// Encodes mono samples (-1..1) as Ogg Vorbis. The last page carries the
// exact sample count as its granule position, so a decoder drops the
// padding of the final block and the clip decodes to exactly as many samples
// as went in: a loop joins its end to its start with nothing between them.
class OggVorbisWriter {
public:
    // Vorbis's variable-bit-rate quality, -0.1 (smallest) to 1 (best).
    static constexpr float QUALITY = 0.3f;

    // The bytes of the encoded clip; throws std::runtime_error when the
    // encoder refuses the settings.
    static std::string Encode(const std::vector<float>& samples, int sampleRate, float quality = QUALITY);

    // Writes an encoded clip beside its final name and renames it into
    // place, so a failed run never leaves half a clip behind. Throws
    // std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace SoundGen
