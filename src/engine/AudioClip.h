#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/WaveHeader.h"

namespace Engine {

// How a clip's bytes are encoded, told from the bytes themselves: a file
// named ".mp3" may hold a wave, and it is played as a wave.
enum class AudioEncoding { Wave, Ogg, Flac, Mp3 };

// A sound as loaded from an asset path: the encoded bytes, kept whole so
// that the audio device can decode them (or stream them, for music) when
// the clip is first played, and the clip's length. The clip knows nothing
// of the device, so clips load, and tell their length, on a machine with
// no sound output at all.
class AudioClip : public Asset {
public:
    // The clip of bytes, or null with the reason in error when the content
    // is no sound format the device can play.
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string& error);

    AudioEncoding GetEncoding() const { return mEncoding; }
    std::string_view GetBytes() const { return mBytes; }

    // Seconds of sound. Read from the header of a wave or from the pages
    // of an Ogg Vorbis file; 0 for the other encodings, whose length is
    // only known once decoded.
    double GetLength() const { return mLength; }
    // The wave header, for wave content.
    const std::optional<WaveHeader>& GetWave() const { return mWave; }

private:
    AudioClip(std::string bytes, AudioEncoding encoding, std::optional<WaveHeader> wave);

    static std::optional<AudioEncoding> DetectEncoding(std::string_view bytes);

    std::string mBytes;
    AudioEncoding mEncoding;
    std::optional<WaveHeader> mWave;
    double mLength = 0;
};

}  // namespace Engine
