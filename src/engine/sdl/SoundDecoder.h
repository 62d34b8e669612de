#pragma once

#include <memory>
#include <string>

#include "engine/sdl/DecodedSound.h"

namespace Engine {

class AudioClip;

// Decodes a whole clip for the mixer: waves through SDL, Ogg Vorbis through
// libvorbisfile, both converted with SDL's resampler to 16-bit samples at
// the output's rate. FLAC and MP3 content is refused: the game ships
// neither, and their decoders would cost every run their libraries.
class SoundDecoder {
public:
    // The clip's sound at rate, or null with the reason in error.
    static std::shared_ptr<const DecodedSound> Decode(const AudioClip& clip, int rate, std::string& error);

private:
    static std::shared_ptr<const DecodedSound> DecodeWave(const AudioClip& clip, int rate, std::string& error);
    static std::shared_ptr<const DecodedSound> DecodeVorbis(const AudioClip& clip, int rate, std::string& error);
};

}  // namespace Engine
