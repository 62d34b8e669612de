/*
 * Holds a sound file's bytes still encoded: FromBytes tells the encoding from the first bytes,
 * checks a wave's header and only then builds the clip, whose constructor works out the length
 * where it can.
 */
#include "engine/AudioClip.h"

#include "engine/OggHeader.h"

namespace Engine {

namespace {

bool StartsWith(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

// An MPEG audio frame starts with eleven set sync bits.
bool StartsWithMpegFrame(std::string_view bytes) {
    // 0xFF 0xFB passes, since 0xFB & 0xE0 is 0xE0. The casts matter where char is signed and 0xFF
    // would read as -1.
    return bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && (static_cast<uint8_t>(bytes[1]) & 0xE0) == 0xE0;
}

}  // namespace

AudioClip::AudioClip(std::string bytes, AudioEncoding encoding, std::optional<WaveHeader> wave)
    : mBytes(std::move(bytes)), mEncoding(encoding), mWave(std::move(wave)) {
    // An MP3, a FLAC and an Ogg file whose header cannot be read leave mLength at its initial
    // value.
    if (mWave) mLength = mWave->GetLengthSeconds();
    if (mEncoding == AudioEncoding::Ogg)
        if (const std::optional<OggHeader> ogg = OggHeader::Read(mBytes)) mLength = ogg->GetLengthSeconds();
}

std::optional<AudioEncoding> AudioClip::DetectEncoding(std::string_view bytes) {
    if (WaveHeader::LooksLikeWave(bytes)) return AudioEncoding::Wave;
    if (StartsWith(bytes, "OggS")) return AudioEncoding::Ogg;
    if (StartsWith(bytes, "fLaC")) return AudioEncoding::Flac;
    // Tested last, because eleven set bits are weaker evidence than a four-letter mark.
    if (StartsWith(bytes, "ID3") || StartsWithMpegFrame(bytes)) return AudioEncoding::Mp3;
    return std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, std::string& error) {
    const std::optional<AudioEncoding> encoding = DetectEncoding(bytes);
    if (!encoding) {
        error = "not a sound file (wave, Ogg, FLAC or MP3)";
        return nullptr;
    }
    std::optional<WaveHeader> wave;
    if (*encoding == AudioEncoding::Wave) {
        std::string reason;
        // Read before bytes is moved into the clip. A wave without a readable header is refused,
        // unlike an Ogg file.
        wave = WaveHeader::Read(bytes, &reason);
        if (!wave) {
            error = "unreadable wave file (" + reason + ")";
            return nullptr;
        }
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), *encoding, std::move(wave)));
}

}  // namespace Engine
