// soundgen: synthesises one sound clip from its description.
//
//     soundgen DESCRIPTION.json OUTPUT
//
// The output is always Ogg Vorbis, whatever its name ends in: the game's
// audio device tells the format from the content. The clip is decoded
// again before it is kept: it must give back exactly as many samples as
// were rendered, or a loop would gain a gap at its seam.

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "SoundDescription.h"
#include "Synth.h"
#include "OggVorbisReader.h"
#include "OggVorbisWriter.h"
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
        const std::vector<float> samples = SoundGen::Synth(sound).Render();
        const std::string clip = SoundGen::OggVorbisWriter::Encode(samples, sound.sampleRate);
        const size_t decoded = SoundGen::OggVorbisReader::Decode(clip).samples.size();
        if (decoded != samples.size())
            throw std::runtime_error("the encoded clip decodes to " + std::to_string(decoded) + " samples, not " +
                                     std::to_string(samples.size()));
        SoundGen::OggVorbisWriter::Write(argv[2], clip);
    } catch (const std::exception& e) {
        std::cerr << description << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
