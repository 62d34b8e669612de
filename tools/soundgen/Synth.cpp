/*
 * Renders each voice to its own track, filters it and adds it to the mix, then applies the echo, a
 * fade for one-shots and the final scaling. RenderVoice splits notes into tones, RenderTone sums
 * their partials sample by sample from Oscillator and Level, and Add puts each sample in place.
 * mNoise is carried from tone to tone, so the order of rendering decides which noise a tone gets.
 * Levels may exceed 1 on the way, as Normalize rescales the whole clip last.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Below this, an envelope counts as silent (-60 dB).
constexpr double kSilentLevel = 0.001;
// A tone that is cut short is faded over this many seconds instead.
constexpr double kEdgeFade = 0.004;

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Softens the jump of a saw or square wave at its edge (polyBLEP), which
// keeps the upper harmonics from folding back as audible hiss.
double EdgeCorrection(double phase, double step) {
    // Phase runs from 0 to 1 and step is its advance per sample, so only samples within one step
    // of the wrap are altered. The correction is -1 at phase 0 and nears 1 just before the wrap,
    // so a saw meets at 0 from both sides: -1 + 1 and 1 - 1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The coefficients of a two-pole filter (the common audio cookbook forms).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Expects a low-pass or high-pass: ApplyFilter returns early for Kind::None, which would land
    // in the high-pass branch here. Dividing by a0 now spares Step the division.
    Biquad(const Filter& filter, int sampleRate) {
        const double w = kTwoPi * filter.cutoff / sampleRate;
        const double alpha = std::sin(w) / (2.0 * filter.q);
        const double cosw = std::cos(w);
        const double a0 = 1.0 + alpha;
        if (filter.kind == Filter::Kind::LowPass) {
            b0 = (1.0 - cosw) / 2.0 / a0;
            b1 = (1.0 - cosw) / a0;
        } else {
            b0 = (1.0 + cosw) / 2.0 / a0;
            b1 = -(1.0 + cosw) / a0;
        }
        b2 = b0;
        a1 = -2.0 * cosw / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

// Only a reference to the description is kept, so it must outlive the Synth.
Synth::Synth(const SoundDescription& sound)
    : mSound(sound), mLength(static_cast<int64_t>(std::llround(sound.duration * sound.sampleRate))) {}

std::vector<float> Synth::Render() {
    std::vector<float> mix(static_cast<size_t>(mLength), 0.0f);
    for (const Voice& voice : mSound.voices) {
        std::vector<float> track(mix.size(), 0.0f);
        RenderVoice(voice, track);
        ApplyFilter(voice.filter, track);
        const double gain = DbToGain(voice.gainDb);
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += static_cast<float>(track[i] * gain);
    }
    ApplyEcho(mix);
    // The fade comes before Normalize, so the peak is measured on what is left after it.
    if (!mSound.loop) FadeOutEnd(mix);
    Normalize(mix);
    return mix;
}

void Synth::RenderVoice(const Voice& voice, std::vector<float>& out) {
    for (const Note& note : voice.notes) {
        for (double frequency : note.frequencies) {
            if (voice.detuneCents == 0) {
                RenderTone(voice, note, frequency, 0, note.velocity, out);
            } else {
                // Each of the pair gets half the velocity, so together they peak no higher than a
                // single tone. A detuneCents of 10 gives -5 and +5.
                RenderTone(voice, note, frequency, -voice.detuneCents / 2, note.velocity / 2, out);
                RenderTone(voice, note, frequency, voice.detuneCents / 2, note.velocity / 2, out);
            }
        }
    }
}

// The time the release takes to fall to kSilentLevel: ln(1000) is about 6.9, so a release of 0.1 s
// rings for about 0.69 s.
double Synth::Tail(const Envelope& envelope) const { return envelope.release * std::log(1.0 / kSilentLevel); }

double Synth::Level(const Envelope& envelope, double decayScale, double noteLength, double t) const {
    auto held = [&](double at) {
        if (at < envelope.attack) return at / envelope.attack;
        const double falling = std::exp(-(at - envelope.attack) / (envelope.decay * decayScale));
        return envelope.sustain + (1.0 - envelope.sustain) * falling;
    };
    if (t < noteLength) return held(t);
    // The release starts from the level reached at the note's end, so nothing jumps even when the
    // attack is cut short: attack 0.005 and length 0.002 release from 0.4.
    return held(noteLength) * std::exp(-(t - noteLength) / envelope.release);
}

double Synth::Oscillator(Waveform wave, double phase, double phaseStep) {
    switch (wave) {
        case Waveform::Sine: return std::sin(kTwoPi * phase);
        case Waveform::Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Waveform::Saw: return 2.0 * phase - 1.0 - EdgeCorrection(phase, phaseStep);
        case Waveform::Square: {
            // A square has two edges per cycle; shifting the phase by half puts the falling one,
            // at 0.5, where EdgeCorrection looks for it.
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + EdgeCorrection(phase, phaseStep) - EdgeCorrection(half, phaseStep);
        }
        case Waveform::Noise:
            // xorshift32: the same noise on every build, so clips are reproducible.
            mNoise ^= mNoise << 13;
            mNoise ^= mNoise >> 17;
            mNoise ^= mNoise << 5;
            return mNoise / 2147483647.5 - 1.0;
    }
    return 0.0;
}

void Synth::RenderTone(const Voice& voice, const Note& note, double frequency, double detuneCents, double gain,
                       std::vector<float>& out) {
    const double rate = mSound.sampleRate;
    const double sounding = note.length + Tail(voice.envelope);
    // A one-shot's end cuts what rings on; a loop wraps it round instead,
    // but never onto itself.
    const double limit = mSound.loop ? std::min(sounding, mSound.duration) : sounding;
    const int64_t count = static_cast<int64_t>(limit * rate);
    const int64_t first = static_cast<int64_t>(std::llround(note.start * rate));
    const double baseFrequency = frequency * std::pow(2.0, detuneCents / 1200.0);
    std::vector<double> phases(voice.partials.size(), 0.0);
    for (int64_t n = 0; n < count; ++n) {
        const double t = n / rate;
        const double sweep = voice.sweepSemitones == 0 ? 0.0 : voice.sweepSemitones * std::min(t / voice.sweepTime, 1.0);
        const double f = baseFrequency * std::pow(2.0, sweep / 12.0);
        // Falls from 1 towards 0 over the last 4 ms, since a tone that a loop limits to one period
        // may still be loud there.
        const double edge = std::min(1.0, (limit - t) / kEdgeFade);
        double value = 0;
        for (size_t k = 0; k < voice.partials.size(); ++k) {
            const Partial& partial = voice.partials[k];
            const double step = f * partial.ratio / rate;
            // A partial at or above half the sample rate would fold back
            // as a stray lower tone: it is left out.
            if (step >= 0.5) continue;
            value += partial.gain * Level(voice.envelope, partial.decay, note.length, t) * Oscillator(voice.wave, phases[k], step);
            // The phase is summed step by step, not worked out from t, so a sweep changes the
            // pitch without a jump in the wave.
            phases[k] += step;
            phases[k] -= std::floor(phases[k]);
        }
        Add(out, first + n, value * gain * edge);
    }
}

void Synth::Add(std::vector<float>& out, int64_t index, double value) const {
    if (mSound.loop) index %= mLength;
    if (index >= 0 && index < mLength) out[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Synth::ApplyFilter(const Filter& filter, std::vector<float>& samples) const {
    if (filter.kind == Filter::Kind::None) return;
    Biquad biquad(filter, mSound.sampleRate);
    // A loop's filter starts where a previous round of the loop left it.
    if (mSound.loop)
        for (float sample : samples) biquad.Step(sample);
    for (float& sample : samples) sample = static_cast<float>(biquad.Step(sample));
}

void Synth::ApplyEcho(std::vector<float>& samples) const {
    const Echo& echo = mSound.echo;
    if (echo.mix == 0 || echo.delay <= 0) return;
    const int64_t delay = static_cast<int64_t>(std::llround(echo.delay * mSound.sampleRate));
    // Repeats read this untouched copy; reading samples would echo the echoes already added.
    const std::vector<float> dry = samples;
    double level = echo.mix;
    // With mix and feedback both 0.5 the levels are 0.5, 0.25 and so on, and the loop ends after
    // 13 repeats, the next being below 0.0001.
    for (int64_t shift = delay; level > kSilentLevel * 0.1; shift += delay, level *= echo.feedback) {
        if (!mSound.loop && shift >= mLength) break;
        for (int64_t n = 0; n < mLength; ++n) {
            int64_t from = n - shift;
            // In C++ % keeps the sign, so the length is added before a second %: with length 10,
            // -3 becomes 7.
            if (mSound.loop) from = ((from % mLength) + mLength) % mLength;
            if (from >= 0) samples[static_cast<size_t>(n)] += static_cast<float>(dry[static_cast<size_t>(from)] * level);
        }
        if (echo.feedback == 0) break;
    }
}

void Synth::FadeOutEnd(std::vector<float>& samples) const {
    // 8 ms, or 176 samples at 22050, but no more than the whole clip. At i = 0 the last sample is
    // multiplied by 0.
    const int64_t fade = std::min<int64_t>(mLength, static_cast<int64_t>(kEdgeFade * 2 * mSound.sampleRate));
    for (int64_t i = 0; i < fade; ++i)
        samples[static_cast<size_t>(mLength - 1 - i)] *= static_cast<float>(static_cast<double>(i) / fade);
}

void Synth::Normalize(std::vector<float>& samples) const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // A silent clip has no peak to divide by and stays as it is.
    if (peak == 0) return;
    const float scale = static_cast<float>(DbToGain(mSound.peakDb) / peak);
    for (float& sample : samples) sample *= scale;
}

}  // namespace SoundGen
