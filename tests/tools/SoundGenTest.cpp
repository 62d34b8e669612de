// The sound tool: a description reads into voices and notes, and every
// mistake, from a JSON syntax error to a misspelt key, is reported naming
// the file and the field instead of making a wrong clip.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OggVorbisReader.h"
#include "OggVorbisWriter.h"
#include "SoundDescription.h"
#include "engine/AudioClip.h"
#include "engine/OggHeader.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace SoundGen {
namespace {

// Returns the message instead of throwing, so a case can be compared in one line. A description
// that is wrongly accepted comes back as "no error", which matches none of the expected messages.
std::string ErrorOf(const std::string& text) {
    try {
        SoundDescription::FromJson(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

TEST(SoundDescriptionTest, TempoTimesAreBeatsAndRepeatsCopyTheNotes) {
    const SoundDescription sound = SoundDescription::FromJson(nlohmann::json::parse(R"({
        "tempo": 120, "beatsPerBar": 4, "bars": 2, "loop": true,
        "voices": [{"name": "bass", "wave": "square", "notes": [[0, 1, "A4 C#5"]], "repeat": {"times": 3, "every": 2}}]
    })"));
    // At tempo 120 a beat lasts 0.5 seconds, so 2 bars of 4 beats make 8 beats, or 4 seconds.
    EXPECT_DOUBLE_EQ(sound.duration, 4.0);
    EXPECT_TRUE(sound.loop);
    ASSERT_EQ(sound.voices.size(), 1u);
    const Voice& bass = sound.voices[0];
    EXPECT_EQ(bass.wave, Waveform::Square);
    // The repeat count includes the original: 3 times gives three notes, not four. They start at
    // beats 0, 2 and 4, which puts the last one at 2.0 seconds.
    ASSERT_EQ(bass.notes.size(), 3u);
    EXPECT_DOUBLE_EQ(bass.notes[2].start, 2.0);
    EXPECT_DOUBLE_EQ(bass.notes[0].length, 0.5);
    // Pitches separated by a space sound together, as one note with several frequencies.
    ASSERT_EQ(bass.notes[0].frequencies.size(), 2u);
    EXPECT_DOUBLE_EQ(bass.notes[0].frequencies[0], 440.0);
}

struct BadDescription {
    const char* what;
    const char* json;
    // The whole message, compared exactly. It holds no file name, because FromJson sees only the
    // parsed JSON; the tool's own output carries the path in front.
    const char* message;
};

// A voice is named by its index, with its name in brackets when it has one, as in voices[0] (hum).
// Keys are case-sensitive, so gainDB is unknown although gainDb is a real field.
const BadDescription BAD_DESCRIPTIONS[] = {
    {"misspelt key", R"({"voices": [{"notes": [[0, 1, 440]], "gainDB": 1}]})", "voices[0]: unknown key \"gainDB\""},
    {"number as text", R"({"voices": [{"name": "hum", "gainDb": "loud", "notes": [[0, 1, 440]]}]})",
     "voices[0] (hum).gainDb must be a number"},
    {"bad envelope", R"({"voices": [{"envelope": {"decay": 0}, "notes": [[0, 1, 440]]}]})",
     "voices[0].envelope.decay: must be above 0"},
    {"short note", R"({"voices": [{"notes": [[0, 1]]}]})",
     "voices[0].notes[0]: a note is [start, length, pitch] or [start, length, pitch, velocity]"},
    {"unknown pitch", R"({"voices": [{"notes": [[0, 1, "H4"]]}]})", "pitch \"H4\": is not a note name like A4 or C#5"},
    {"loop flag as number", R"({"loop": 1, "voices": [{"notes": [[0, 1, 440]]}]})", "loop must be true or false"},
    {"no voices", R"({"duration": 1})", "description: needs voices"},
};

TEST(SoundDescriptionTest, MistakesNameTheField) {
    for (const BadDescription& bad : BAD_DESCRIPTIONS) EXPECT_EQ(ErrorOf(bad.json), bad.message) << bad.what;
}

using TestSupport::ToolRun;

ToolRun RunSoundGen(const std::string& description, const std::string& clip) {
    return TestSupport::RunBuiltTool("tools/soundgen/soundgen", description + " " + clip);
}

TEST(SoundGenToolTest, ABrokenDescriptionFailsNamingTheFileAndWritesNoClip) {
    TestSupport::TempDir folder("soundgen");
    // All three runs share this path, so one check after the two failures covers both of them.
    const std::string clip = (folder.GetPath() / "clip.wav").string();
    const std::string syntax = folder.Write("syntax.json", "{\n  \"voices\": [\n    {\"notes\": [[0, 1, 440]],}\n  ]\n}\n");
    // This one is valid JSON and fails later, on the value: a peak of 0 dB is full scale and
    // leaves no headroom.
    const std::string field = folder.Write("field.json", R"({"peakDb": 0, "voices": [{"notes": [[0, 1, 440]]}]})");

    const ToolRun badSyntax = RunSoundGen(syntax, clip);
    EXPECT_EQ(badSyntax.exitCode, 1);
    EXPECT_NE(badSyntax.output.find(syntax + ": invalid JSON at line 3"), std::string::npos) << badSyntax.output;
    const ToolRun badField = RunSoundGen(field, clip);
    EXPECT_EQ(badField.exitCode, 1);
    EXPECT_NE(badField.output.find(field + ": peakDb: must leave headroom"), std::string::npos) << badField.output;
    EXPECT_FALSE(std::filesystem::exists(clip));

    // The good run shows that the tool can write to this path, so the missing file above was due
    // to the refusals.
    const std::string good = folder.Write("good.json", R"({"duration": 0.1, "voices": [{"notes": [[0, 0.05, "A4"]]}]})");
    EXPECT_EQ(RunSoundGen(good, clip).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(clip));
}

// Whatever the length, an encoded clip decodes to exactly its samples (no
// padding for a loop to trip over), close to what went in, and its last
// page tells the game its length without decoding it.
TEST(OggVorbisTest, AClipDecodesToExactlyItsSamplesAndTellsItsLength) {
    // Vorbis works in blocks whose sizes are powers of two. Lengths such as 22051 and 100003 end
    // part-way through a block, where the decoder must cut the surplus to return the exact count;
    // a single sample is the smallest case.
    for (const size_t count : {size_t{1}, size_t{1000}, size_t{2048}, size_t{22051}, size_t{100003}}) {
        SCOPED_TRACE(count);
        std::vector<float> samples(count);
        // A sine of about 175 Hz at this rate, at half of full scale. Its first sample is exactly
        // 0.
        for (size_t i = 0; i < count; ++i) samples[i] = 0.5f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
        const std::string bytes = OggVorbisWriter::Encode(samples, 22050);
        const OggVorbisReader::Clip clip = OggVorbisReader::Decode(bytes);
        EXPECT_EQ(clip.sampleRate, 22050);
        EXPECT_EQ(clip.channels, 1);
        ASSERT_EQ(clip.samples.size(), count);
        double error = 0, signal = 0;
        for (size_t i = 0; i < count; ++i) {
            error += std::pow(clip.samples[i] - samples[i], 2);
            signal += std::pow(samples[i], 2);
        }
        // With one sample the signal sum is 0, and no error could be below it, so the noise limit
        // applies only to the longer clips.
        if (count >= 1000) {
            EXPECT_LT(error, signal / 100) << "at least 20 dB signal to noise";
        }

        const std::optional<Engine::OggHeader> header = Engine::OggHeader::Read(bytes);
        ASSERT_TRUE(header.has_value());
        // The header reader and the decoder must agree on the length, since the one is used
        // without running the other.
        EXPECT_EQ(header->frameCount, count);
        EXPECT_EQ(header->sampleRate, 22050u);
        std::string problem;
        // The decimal divisor matters: with integers, 22051 / 22050 would be 1 instead of about
        // 1.000045 seconds.
        EXPECT_DOUBLE_EQ(Engine::AudioClip::FromBytes(bytes, problem)->GetLength(), count / 22050.0);
    }
}

TEST(OggVorbisTest, AStreamThatIsNotVorbisHasNoLengthAndDoesNotDecode) {
    const std::string clip = OggVorbisWriter::Encode(std::vector<float>(5000, 0.1f), 22050);
    // The inputs are the bare page marker, the marker followed by zeros, a real clip cut short,
    // and another format. Sixty bytes hold the first page with the Vorbis identification header,
    // which gives the rate, but no audio page to take a length from.
    for (const std::string& bytes : {std::string("OggS"), std::string("OggS") + std::string(40, '\0'),
                                     clip.substr(0, 60), std::string("RIFF....WAVE")}) {
        std::string reason;
        // The two readers refuse differently: this one returns an empty optional and must fill in
        // the reason, while the decoder throws.
        EXPECT_FALSE(Engine::OggHeader::Read(bytes, &reason).has_value());
        EXPECT_FALSE(reason.empty());
        EXPECT_THROW(OggVorbisReader::Decode(bytes), std::runtime_error);
    }
}

}  // namespace
}  // namespace SoundGen
