/*
 * Turns a parsed JSON document into a checked SoundDescription, with beats converted to seconds
 * and repeats written out as plain notes. FromJson reads the sample rate and tempo first, because
 * the voices need them, then works down through ParseVoice to filters, envelopes and notes. The
 * path of the current field is passed down as where, so an error can name the spot. The range
 * checks also guard divisions in Synth, such as those by attack, release and q.
 */
#include "SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace SoundGen {

namespace {

using Json = nlohmann::json;

// Being noreturn, it lets callers go on as if the check held: ParseWave needs no final return, and
// ParseFilter may dereference type after its null check.
[[noreturn]] void Fail(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

[[noreturn]] void WrongType(const std::string& what, const char* expected) {
    throw std::runtime_error(what + " must be " + expected);
}

double AsNumber(const Json& value, const std::string& what) {
    if (!value.is_number()) WrongType(what, "a number");
    return value.get<double>();
}

bool AsBool(const Json& value, const std::string& what) {
    if (!value.is_boolean()) WrongType(what, "true or false");
    return value.get<bool>();
}

const std::string& AsString(const Json& value, const std::string& what) {
    if (!value.is_string()) WrongType(what, "a string");
    return value.get_ref<const std::string&>();
}

const Json::array_t& AsArray(const Json& value, const std::string& what) {
    if (!value.is_array()) WrongType(what, "an array");
    return value.get_ref<const Json::array_t&>();
}

// The member of an object, or null when absent (or not an object).
const Json* Find(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    // A key set to null is still found, so the type checks then refuse it instead of a default
    // being used.
    return it != object.end() ? &*it : nullptr;
}

// Has to run before Find is used on the object: Find returns null for a non-object too, so a stray
// number in place of an envelope would otherwise read as all defaults.
void CheckKeys(const Json& object, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!object.is_object()) Fail(where, "must be an object");
    for (const auto& member : object.items()) {
        const std::string& key = member.key();
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&key](const char* name) { return key == name; });
        if (!known) Fail(where, "unknown key \"" + key + "\"");
    }
}

double NumberOr(const Json& object, const char* key, double fallback, const std::string& where) {
    const Json* value = Find(object, key);
    return value != nullptr ? AsNumber(*value, where + "." + key) : fallback;
}

double PositiveOr(const Json& object, const char* key, double fallback, const std::string& where) {
    const double value = NumberOr(object, key, fallback, where);
    // Written as a negation so that NaN fails too. The fallback goes through the same test, so it
    // must itself be above 0.
    if (!(value > 0)) Fail(where + "." + key, "must be above 0");
    return value;
}

Waveform ParseWave(const std::string& name, const std::string& where) {
    if (name == "sine") return Waveform::Sine;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    Fail(where, "unknown wave \"" + name + "\" (sine, triangle, square, saw, noise)");
}

Envelope ParseEnvelope(const Json& object, const std::string& where) {
    CheckKeys(object, where, {"attack", "decay", "sustain", "release"});
    // A fresh Envelope holds the struct's defaults, which serve as fallbacks: {"decay": 0.5}
    // changes decay and leaves attack at 0.005.
    Envelope envelope;
    // Attack, decay and release must be above 0 because Synth::Level divides by them.
    envelope.attack = PositiveOr(object, "attack", envelope.attack, where);
    envelope.decay = PositiveOr(object, "decay", envelope.decay, where);
    envelope.sustain = NumberOr(object, "sustain", envelope.sustain, where);
    envelope.release = PositiveOr(object, "release", envelope.release, where);
    if (envelope.sustain < 0 || envelope.sustain > 1) Fail(where + ".sustain", "must be within 0..1");
    return envelope;
}

Filter ParseFilter(const Json& object, const std::string& where, int sampleRate) {
    CheckKeys(object, where, {"type", "cutoff", "q"});
    Filter filter;
    const Json* type = Find(object, "type");
    // Without a type the kind would stay None, and Synth would skip the filter whatever its cutoff
    // says.
    if (type == nullptr) Fail(where, "needs a type (lowpass, highpass)");
    const std::string& kind = AsString(*type, where + ".type");
    if (kind == "lowpass") {
        filter.kind = Filter::Kind::LowPass;
    } else if (kind == "highpass") {
        filter.kind = Filter::Kind::HighPass;
    } else {
        Fail(where + ".type", "unknown filter \"" + kind + "\"");
    }
    filter.cutoff = PositiveOr(object, "cutoff", filter.cutoff, where);
    filter.q = PositiveOr(object, "q", filter.q, where);
    // At 22050 samples a second the cutoff must stay under 11025, which keeps the sine in Synth's
    // filter coefficients above 0.
    if (filter.cutoff >= sampleRate / 2.0) Fail(where + ".cutoff", "must be below half the sample rate");
    return filter;
}

std::vector<Partial> ParsePartials(const Json& array, const std::string& where) {
    std::vector<Partial> partials;
    for (const Json& entry : AsArray(array, where)) {
        const Json::array_t& fields = AsArray(entry, where + " entry");
        // The size is settled here, so fields[0] and fields[1] exist below. Without a third field
        // the decay stays 1, which leaves the envelope's decay unscaled.
        if (fields.size() < 2 || fields.size() > 3) Fail(where, "each partial is [ratio, gain] or [ratio, gain, decay]");
        Partial partial;
        partial.ratio = AsNumber(fields[0], where + " ratio");
        partial.gain = AsNumber(fields[1], where + " gain");
        if (fields.size() == 3) partial.decay = AsNumber(fields[2], where + " decay");
        if (!(partial.ratio > 0) || !(partial.decay > 0)) Fail(where, "ratio and decay must be above 0");
        partials.push_back(partial);
    }
    if (partials.empty()) Fail(where, "needs at least one partial");
    return partials;
}

// A number is one frequency in hertz; a string holds note names split at white space, so "A4 C5
// E5" is a three-note chord. A blank string is refused.
std::vector<double> ParsePitches(const Json& pitch, const std::string& where) {
    if (pitch.is_number()) return {AsNumber(pitch, where)};
    std::vector<double> frequencies;
    std::istringstream names(AsString(pitch, where));
    for (std::string name; names >> name;) frequencies.push_back(SoundDescription::NoteFrequency(name));
    if (frequencies.empty()) Fail(where, "names no pitch");
    return frequencies;
}

// [start, length, pitch] or [start, length, pitch, velocity]; times in
// the description's unit (beats or seconds), converted by secondsPerUnit.
Note ParseNote(const Json& entry, double secondsPerUnit, const std::string& where) {
    const Json::array_t& fields = AsArray(entry, where);
    if (fields.size() < 3 || fields.size() > 4) Fail(where, "a note is [start, length, pitch] or [start, length, pitch, velocity]");
    Note note;
    // At tempo 120 a unit is 0.5 s, so [2, 1, "A4"] starts at 1 s and lasts 0.5 s.
    note.start = AsNumber(fields[0], where + " start") * secondsPerUnit;
    note.length = AsNumber(fields[1], where + " length") * secondsPerUnit;
    note.frequencies = ParsePitches(fields[2], where + " pitch");
    if (fields.size() == 4) note.velocity = AsNumber(fields[3], where + " velocity");
    if (note.start < 0 || !(note.length > 0)) Fail(where, "start must be 0 or more and length above 0");
    return note;
}

// The notes, then their copies every `every` units, `times` times in all.
std::vector<Note> ParseNotes(const Json& voice, double secondsPerUnit, const std::string& where) {
    const Json* list = Find(voice, "notes");
    if (list == nullptr) Fail(where, "needs notes");
    std::vector<Note> pattern;
    for (size_t i = 0; i < AsArray(*list, where + ".notes").size(); ++i)
        pattern.push_back(ParseNote(AsArray(*list, "")[i], secondsPerUnit, where + ".notes[" + std::to_string(i) + "]"));
    int times = 1;
    double every = 0;
    if (const Json* repeat = Find(voice, "repeat")) {
        const std::string at = where + ".repeat";
        CheckKeys(*repeat, at, {"times", "every"});
        times = static_cast<int>(NumberOr(*repeat, "times", 1, at));
        // The spacing is in the same unit as the notes: at tempo 120, times 3 and every 4 put the
        // copies at 0, 2 and 4 s.
        every = PositiveOr(*repeat, "every", 1, at) * secondsPerUnit;
        if (times < 1) Fail(at + ".times", "must be 1 or more");
    }
    std::vector<Note> notes;
    for (int copy = 0; copy < times; ++copy) {
        // Taken by value, so each copy is shifted from the original start and the offsets do not
        // add up from round to round.
        for (Note note : pattern) {
            note.start += copy * every;
            notes.push_back(note);
        }
    }
    return notes;
}

Voice ParseVoice(const Json& object, double secondsPerUnit, int sampleRate, const std::string& where) {
    CheckKeys(object, where, {"name", "wave", "partials", "envelope", "filter", "gainDb", "sweepSemitones",
                              "sweepTime", "detuneCents", "notes", "repeat"});
    Voice voice;
    // The name is read before the other fields so that the path can carry it: later errors say
    // voices[0] (bell).gainDb, not just voices[0].gainDb.
    if (const Json* name = Find(object, "name")) voice.name = AsString(*name, where + ".name");
    const std::string at = voice.name.empty() ? where : where + " (" + voice.name + ")";
    if (const Json* wave = Find(object, "wave")) voice.wave = ParseWave(AsString(*wave, at + ".wave"), at + ".wave");
    if (const Json* partials = Find(object, "partials")) voice.partials = ParsePartials(*partials, at + ".partials");
    if (const Json* envelope = Find(object, "envelope")) voice.envelope = ParseEnvelope(*envelope, at + ".envelope");
    if (const Json* filter = Find(object, "filter")) voice.filter = ParseFilter(*filter, at + ".filter", sampleRate);
    voice.gainDb = NumberOr(object, "gainDb", 0, at);
    voice.sweepSemitones = NumberOr(object, "sweepSemitones", 0, at);
    voice.sweepTime = NumberOr(object, "sweepTime", 0, at);
    voice.detuneCents = NumberOr(object, "detuneCents", 0, at);
    // Synth::RenderTone divides by sweepTime whenever sweepSemitones is not 0. A sweepTime without
    // a sweep is accepted and has no effect.
    if (voice.sweepSemitones != 0 && !(voice.sweepTime > 0)) Fail(at + ".sweepTime", "a sweep needs a time above 0");
    voice.notes = ParseNotes(object, secondsPerUnit, at);
    return voice;
}

Echo ParseEcho(const Json& object, const std::string& where) {
    CheckKeys(object, where, {"delay", "feedback", "mix"});
    Echo echo;
    echo.delay = PositiveOr(object, "delay", 0.25, where);
    echo.feedback = NumberOr(object, "feedback", 0, where);
    echo.mix = NumberOr(object, "mix", 0, where);
    // Each echo is feedback times the one before, and in a loop clip Synth::ApplyEcho goes on
    // until the level has died away, which at 1 it never would.
    if (echo.feedback < 0 || echo.feedback >= 1) Fail(where + ".feedback", "must be within 0..1 (1 excluded)");
    return echo;
}

}  // namespace

// Works out a MIDI note number and measures its distance from A4, number 69, in semitones of a
// twelfth of an octave. C#5 is letter C (0) plus 1, then (5 + 1) * 12 + 1 = 73, four semitones
// above A4, so about 554.4 Hz.
double SoundDescription::NoteFrequency(const std::string& name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Fail("pitch \"" + name + "\"", "is not a note name like A4 or C#5");
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        // C flat goes to -1, which the octave sum carries into the octave below: Cb4 gives 59, the
        // same as B3.
        --semitone;
        ++at;
    }
    const std::string octaveText = name.substr(at);
    // Only digits may be left, so "A#" fails with nothing after the sign, and "C##4" fails because
    // "#4" remains.
    if (octaveText.empty() || !std::all_of(octaveText.begin(), octaveText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        Fail("pitch \"" + name + "\"", "has no octave");
    const int midi = (std::stoi(octaveText) + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SoundDescription SoundDescription::FromJson(const Json& document) {
    CheckKeys(document, "description", {"comment", "sampleRate", "duration", "loop", "tempo", "beatsPerBar", "bars",
                                        "peakDb", "echo", "voices"});
    SoundDescription sound;
    sound.sampleRate = static_cast<int>(NumberOr(document, "sampleRate", sound.sampleRate, "description"));
    if (sound.sampleRate < 8000 || sound.sampleRate > 96000) Fail("sampleRate", "must be within 8000..96000");
    if (const Json* loop = Find(document, "loop")) sound.loop = AsBool(*loop, "loop");
    sound.peakDb = NumberOr(document, "peakDb", sound.peakDb, "description");
    if (sound.peakDb > -0.1) Fail("peakDb", "must leave headroom below full scale");

    // With a tempo, times are beats and the length is whole bars, which a
    // loop needs to come round on the beat.
    double secondsPerUnit = 1;
    if (const Json* tempo = Find(document, "tempo")) {
        const double beatsPerMinute = AsNumber(*tempo, "tempo");
        if (!(beatsPerMinute > 0)) Fail("tempo", "must be above 0");
        secondsPerUnit = 60.0 / beatsPerMinute;
        const double beatsPerBar = PositiveOr(document, "beatsPerBar", 4, "description");
        const double bars = PositiveOr(document, "bars", 1, "description");
        if (bars != std::floor(bars)) Fail("bars", "must be a whole number");
        if (Find(document, "duration") != nullptr) Fail("duration", "is given by bars when there is a tempo");
        // 2 bars of 4 beats at tempo 120 are 2 * 4 * 0.5 = 4 s.
        sound.duration = bars * beatsPerBar * secondsPerUnit;
    } else {
        if (Find(document, "bars") != nullptr || Find(document, "beatsPerBar") != nullptr)
            Fail("bars", "needs a tempo");
        sound.duration = PositiveOr(document, "duration", 1, "description");
    }
    if (const Json* echo = Find(document, "echo")) sound.echo = ParseEcho(*echo, "echo");

    const Json* voices = Find(document, "voices");
    if (voices == nullptr) Fail("description", "needs voices");
    for (size_t i = 0; i < AsArray(*voices, "voices").size(); ++i)
        sound.voices.push_back(ParseVoice(AsArray(*voices, "")[i], secondsPerUnit, sound.sampleRate,
                                          "voices[" + std::to_string(i) + "]"));
    if (sound.voices.empty()) Fail("voices", "needs at least one voice");
    // Runs on the expanded notes, so a repeat that goes past the end is caught as well. A note may
    // ring beyond the end but must start before it; one starting exactly at the end is refused.
    for (const Voice& voice : sound.voices)
        for (const Note& note : voice.notes)
            if (note.start >= sound.duration)
                Fail("voice " + voice.name, "a note starts at " + std::to_string(note.start) + " s, after the clip's end");
    return sound;
}

}  // namespace SoundGen
