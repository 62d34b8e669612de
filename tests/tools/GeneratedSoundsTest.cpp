// The clips tools/soundgen writes into the staged assets: each one an Ogg
// Vorbis file where the game asks for it, whatever its name ends in, of a
// sane length and level, decoding to exactly the length its last page
// names, and the background music a loop whose end runs into its start
// like any two neighbouring samples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/AudioClip.h"
#include "OggVorbisReader.h"

namespace AudioTests {
namespace {

using Brickfold::BrickfoldConst;
using Engine::AudioClip;

std::vector<float> Samples(const AudioClip& clip) { return SoundGen::OggVorbisReader::Decode(clip.GetBytes()).samples; }

double PeakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak);
}

class GeneratedSoundsTest : public ::testing::Test {
protected:
    std::shared_ptr<AudioClip> Load(const char* path) { return store.Load<AudioClip>(path); }

    Engine::AssetStore store{TESSARY_ASSET_ROOT};
};

TEST_F(GeneratedSoundsTest, EveryClipIsAMonoOggVorbisOfASaneLengthAndLevel) {
    struct Case {
        const char* path;
        double minSeconds, maxSeconds;
        double minPeakDb, maxPeakDb;
    };
    const Case cases[] = {
        {BrickfoldConst::Res::SND_CHARACTER, 0.03, 0.2, -18, -8},
        {BrickfoldConst::Res::SND_BACKSPACE, 0.03, 0.2, -18, -8},
        {BrickfoldConst::Res::SND_ENTER, 0.05, 0.5, -15, -6},
        {BrickfoldConst::Res::SND_UI_CLICK, 0.03, 0.2, -18, -6},
        {BrickfoldConst::Res::SND_BOARD_SOLVED, 0.2, 0.8, -12, -6},
        {BrickfoldConst::Res::SND_WORD_REFUSED, 0.1, 0.5, -18, -10},
        {BrickfoldConst::Res::SND_GAME_WIN, 0.8, 4, -4, -2},
        {BrickfoldConst::Res::SND_GAME_LOSE, 0.8, 4, -6, -2},
        {BrickfoldConst::Res::SND_BACKGROUND, 60, 120, -9, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto clip = Load(c.path);
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->GetEncoding(), Engine::AudioEncoding::Ogg);
        const SoundGen::OggVorbisReader::Clip decoded = SoundGen::OggVorbisReader::Decode(clip->GetBytes());
        EXPECT_EQ(decoded.channels, 1);
        EXPECT_GE(clip->GetLength(), c.minSeconds);
        EXPECT_LE(clip->GetLength(), c.maxSeconds);
        const std::vector<float>& samples = decoded.samples;
        // Not a sample more or less than the file says: no padding at the end.
        EXPECT_EQ(static_cast<double>(samples.size()) / decoded.sampleRate, clip->GetLength());
        const double peak = PeakDb(samples);
        EXPECT_GE(peak, c.minPeakDb);
        EXPECT_LE(peak, c.maxPeakDb) << "full scale is 0 dB";
        if (c.minSeconds < 60) {
            // One-shots start and end in silence: no click at either edge
            // beyond the coding noise, some 40 dB under full scale.
            EXPECT_LT(std::abs(samples.front()), 0.02f);
            EXPECT_LT(std::abs(samples.back()), 0.02f);
        }
    }
}

TEST_F(GeneratedSoundsTest, KeyClicksAreQuieterThanTheChimes) {
    const double win = PeakDb(Samples(*Load(BrickfoldConst::Res::SND_GAME_WIN)));
    for (const char* click : {BrickfoldConst::Res::SND_CHARACTER, BrickfoldConst::Res::SND_BACKSPACE,
                              BrickfoldConst::Res::SND_ENTER, BrickfoldConst::Res::SND_UI_CLICK,
                              BrickfoldConst::Res::SND_BOARD_SOLVED, BrickfoldConst::Res::SND_WORD_REFUSED})
        EXPECT_LT(PeakDb(Samples(*Load(click))), win - 5) << click;
}

TEST_F(GeneratedSoundsTest, TheBackgroundLoopEndsWhereItStartsWithoutAJump) {
    const std::vector<float> clip = Samples(*Load(BrickfoldConst::Res::SND_BACKGROUND));
    const size_t tenth = SoundGen::OggVorbisReader::Decode(Load(BrickfoldConst::Res::SND_BACKGROUND)->GetBytes()).sampleRate / 10;
    ASSERT_GT(clip.size(), 4 * tenth);

    // A tenth of a second either side of the join, played as the loop
    // plays it: the clip's end, then its start.
    std::vector<float> run(clip.end() - static_cast<std::ptrdiff_t>(tenth), clip.end());
    run.insert(run.end(), clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(tenth));
    const size_t join = tenth;  // run[join] is the clip's first sample

    // The step and the bend (change of slope) across the join are no larger
    // than anywhere near it: a cut-off tail or a restart from silence would
    // show as a kink there.
    float nearStep = 0, nearBend = 0;
    for (size_t i = 1; i + 1 < run.size(); ++i) {
        if (i != join) nearStep = std::max(nearStep, std::abs(run[i] - run[i - 1]));
        if (i + 1 != join && i != join && i - 1 != join)
            nearBend = std::max(nearBend, std::abs(run[i + 1] - 2 * run[i] + run[i - 1]));
    }
    auto bendAt = [&run](size_t i) { return std::abs(run[i + 1] - 2 * run[i] + run[i - 1]); };
    EXPECT_LE(std::abs(run[join] - run[join - 1]), nearStep);
    EXPECT_LE(bendAt(join - 1), nearBend);
    EXPECT_LE(bendAt(join), nearBend);

    // No drop-out either: the music is as present at the join as overall.
    auto rms = [](const float* from, size_t count) {
        double sum = 0;
        for (size_t i = 0; i < count; ++i) sum += double(from[i]) * from[i];
        return std::sqrt(sum / count);
    };
    const double whole = rms(clip.data(), clip.size());
    EXPECT_GT(rms(run.data(), tenth), whole / 4);
    EXPECT_GT(rms(run.data() + join, tenth), whole / 4);
}

}  // namespace
}  // namespace AudioTests
