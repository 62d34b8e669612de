#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SoundGen {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Level over a note's life: a linear rise over attack seconds, then an
// exponential fall toward sustain with time constant decay, then, after
// the note's length, an exponential fall to silence with time constant
// release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.1;
};

struct Filter {
    enum class Kind { None, LowPass, HighPass };
    Kind kind = Kind::None;
    double cutoff = 1000;
    double q = 0.7071;
};

// One sine-or-other component of a voice's tone at ratio times the note's
// frequency; decay scales the envelope's decay (bells: upper partials die
// sooner).
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 1;
};

// Times in seconds (already converted from beats for tempo descriptions).
struct Note {
    double start = 0;
    double length = 0;
    std::vector<double> frequencies;  // several for a chord
    double velocity = 1;
};

struct Voice {
    std::string name;
    Waveform wave = Waveform::Sine;
    std::vector<Partial> partials{Partial{}};
    Envelope envelope;
    Filter filter;
    double gainDb = 0;
    // Pitch glide over the first sweepTime seconds of each note.
    double sweepSemitones = 0;
    double sweepTime = 0;
    // A second oscillator this many cents apart (half up, half down).
    double detuneCents = 0;
    std::vector<Note> notes;
};

// A feedback echo: repeats every delay seconds, each feedback times the
// one before, mixed in at mix.
struct Echo {
    double delay = 0;
    double feedback = 0;
    double mix = 0;
};

// A clip as written in assets-src/sounds/*.json. See the README there for
// the format. Every key is checked, so a misspelt one is an error, not a
// silently ignored setting.
struct SoundDescription {
    int sampleRate = 22050;
    // Seconds of the clip; for loops, whole bars of the tempo.
    double duration = 0;
    // A loop is rendered as one period of itself: what rings past its end
    // sounds again at its start, so the end joins the start without a seam.
    bool loop = false;
    // The level of the loudest sample, in dB below full scale.
    double peakDb = -3;
    Echo echo;
    std::vector<Voice> voices;

    // Throws std::runtime_error naming the faulty field
    // ("voices[0] (bell).envelope.decay: must be above 0").
    static SoundDescription FromJson(const nlohmann::json& document);

    // "A4" = 440 Hz, "C#5", "Bb3"; throws for anything else.
    static double NoteFrequency(const std::string& name);
};

}  // namespace SoundGen
