#pragma once

#include <cstdint>
#include <vector>

#include "SoundDescription.h"

namespace SoundGen {

// Renders a description to mono samples in -1..1, scaled so the loudest
// sample sits at the description's peak level.
//
// One-shots start from silence (every envelope starts at 0) and end in
// silence: what would ring past the end is faded out over the last few
// milliseconds. Loops are rendered as one period of an endless repeat:
// sound that rings past the end is added at the start, filters run over
// the clip twice so they start in the state they end in, and echoes wrap
// round, so the last sample leads into the first like any two neighbours.
class Synth {
public:
    explicit Synth(const SoundDescription& sound);

    std::vector<float> Render();

private:
    void RenderVoice(const Voice& voice, std::vector<float>& out);
    void RenderTone(const Voice& voice, const Note& note, double frequency, double detuneCents, double gain,
                    std::vector<float>& out);
    double Oscillator(Waveform wave, double phase, double phaseStep);
    double Level(const Envelope& envelope, double decayScale, double noteLength, double t) const;
    double Tail(const Envelope& envelope) const;
    void Add(std::vector<float>& out, int64_t index, double value) const;
    void ApplyFilter(const Filter& filter, std::vector<float>& samples) const;
    void ApplyEcho(std::vector<float>& samples) const;
    void FadeOutEnd(std::vector<float>& samples) const;
    void Normalize(std::vector<float>& samples) const;

    const SoundDescription& mSound;
    int64_t mLength;
    uint32_t mNoise = 0x9E3779B9u;
};

}  // namespace SoundGen
