// soundgen: synthesises one sound clip from its description.
//
//     soundgen DESCRIPTION.json OUTPUT
//
// The output is always a 16-bit PCM wave, whatever its name ends in: the
// game's audio device tells the format from the content, and a wave loops
// sample-exactly where a compressed format would pad the seam.

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "SoundDescription.h"
#include "Synth.h"
#include "WaveWriter.h"
#include "engine/JsonFields.h"

namespace {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the description");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen DESCRIPTION.json OUTPUT\n";
        return 2;
    }
    const std::string description = argv[1];
    try {
        const SoundGen::SoundDescription sound =
            SoundGen::SoundDescription::FromJson(Engine::JsonFields::ParseDocument(ReadWholeFile(description)));
        SoundGen::WaveWriter::Write(argv[2], SoundGen::Synth(sound).Render(), sound.sampleRate);
    } catch (const std::exception& e) {
        std::cerr << description << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
