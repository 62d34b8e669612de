// The game's own mixer: voices summed at their volumes and clipped, played
// to their end, looped, stopped, and outliving their clip; and the music
// stream, decoded as it plays, crossing its loop point without a gap, a
// drift or a click.

#include "engine/sdl/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/AudioClip.h"
#include "engine/sdl/SoundDecoder.h"
#include "engine/sdl/VorbisStream.h"

namespace {

using Engine::AudioMixer;
using Engine::DecodedSound;
using Engine::VorbisStream;

constexpr int kRate = 44100;
constexpr const char* kMusic = "Assets/Game/GameRes/Audios/snd_background.mp3";
constexpr const char* kEnter = "Assets/Game/GameRes/Audios/snd_enter.wav";

std::shared_ptr<const DecodedSound> Sound(std::vector<int16_t> samples, int channels = 1) {
    auto sound = std::make_shared<DecodedSound>();
    sound->samples = std::move(samples);
    sound->channels = channels;
    return sound;
}

// frames stereo frames of the mix.
std::vector<float> Mixed(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, SumsVoicesAtTheirVolumesAndClipsAtFullScale) {
    struct Case {
        const char* what;
        int16_t a, b;
        float volumeA, volumeB;
        float left, right;
    };
    const Case cases[] = {
        {"two quarters make a half", 8192, 8192, 1, 1, 0.5f, 0.5f},
        {"each at its own volume", 16384, 16384, 0.5f, 0.25f, 0.375f, 0.375f},
        {"too loud is clipped, not wrapped", 24576, 24576, 1, 1, 1, 1},
        {"and on the negative side", -24576, -24576, 1, 1, -1, -1},
        {"opposite signs cancel", 16384, -16384, 1, 1, 0, 0},
        {"a silenced voice adds nothing", 16384, 32767, 1, 0, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer(256);
        mixer.AddVoice(1, Sound(std::vector<int16_t>(100, c.a)), c.volumeA, false);
        mixer.AddVoice(2, Sound(std::vector<int16_t>(100, c.b)), 1, false);
        mixer.SetVolume(2, c.volumeB);
        const std::vector<float> out = Mixed(mixer, 10);
        for (int frame = 0; frame < 10; ++frame) {
            EXPECT_NEAR(out[frame * 2], c.left, 1e-4) << frame;
            EXPECT_NEAR(out[frame * 2 + 1], c.right, 1e-4) << frame;
        }
    }
}

TEST(AudioMixerTest, AStereoVoiceKeepsItsSidesAndAMonoOneFeedsBoth) {
    AudioMixer mixer(256);
    mixer.AddVoice(1, Sound({8192, -8192, 8192, -8192}, 2), 1, false);
    mixer.AddVoice(2, Sound({4096, 4096}), 1, false);
    const std::vector<float> out = Mixed(mixer, 2);
    EXPECT_NEAR(out[0], 0.375f, 1e-4);
    EXPECT_NEAR(out[1], -0.125f, 1e-4);
}

TEST(AudioMixerTest, AVoicePlaysToItsEndOnceOrLoopsWithoutAGap) {
    std::vector<int16_t> ramp(100);
    for (int i = 0; i < 100; ++i) ramp[i] = static_cast<int16_t>(i * 100);
    AudioMixer mixer(256);
    mixer.AddVoice(1, Sound(ramp), 1, false);
    mixer.AddVoice(2, Sound(ramp), 1, true);
    mixer.SetVolume(1, 0);  // only the looping one is heard

    std::vector<float> heard;
    for (int block = 0; block < 4; ++block) {
        const std::vector<float> out = Mixed(mixer, 64);
        for (int frame = 0; frame < 64; ++frame) heard.push_back(out[frame * 2]);
        EXPECT_EQ(mixer.IsPlaying(1), block == 0) << "after block " << block;
        EXPECT_TRUE(mixer.IsPlaying(2));
    }
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], ramp[i % 100] / 32768.0f, 1e-6) << i;

    EXPECT_EQ(mixer.GetVoiceCount(), 2u) << "a finished voice waits for the game thread";
    mixer.DropFinished();
    EXPECT_EQ(mixer.GetVoiceCount(), 1u);
}

TEST(AudioMixerTest, AStoppedVoiceFallsSilentAtOnceAndTheOthersPlayOn) {
    AudioMixer mixer(256);
    mixer.AddVoice(1, Sound(std::vector<int16_t>(1000, 8192)), 1, false);
    mixer.AddVoice(2, Sound(std::vector<int16_t>(1000, 4096)), 1, false);
    EXPECT_NEAR(Mixed(mixer, 50)[98], 0.375f, 1e-4);

    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPlaying(2));
    const std::vector<float> out = Mixed(mixer, 50);
    for (float sample : out) ASSERT_NEAR(sample, 0.125f, 1e-4);
    mixer.Stop(1);   // twice is harmless
    mixer.Stop(77);  // as is a voice it never had
}

TEST(AudioMixerTest, AVoiceKeepsItsSoundAfterEverythingElseLetsGo) {
    AudioMixer mixer(256);
    std::weak_ptr<const DecodedSound> watched;
    {
        auto sound = Sound(std::vector<int16_t>(200, 8192));
        watched = sound;
        mixer.AddVoice(1, std::move(sound), 1, false);
    }
    EXPECT_NEAR(Mixed(mixer, 150)[298], 0.25f, 1e-4);
    Mixed(mixer, 100);
    EXPECT_FALSE(watched.expired()) << "the audio thread frees nothing";
    mixer.DropFinished();
    EXPECT_TRUE(watched.expired());
}

class AudioMixerStreamTest : public ::testing::Test {
protected:
    std::shared_ptr<const Engine::AudioClip> Load(const char* path) {
        auto clip = store.Load<Engine::AudioClip>(path);
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }
    // The left side of frames frames of the stream alone, read in the
    // device's own blocks.
    static std::vector<float> Play(AudioMixer& mixer, size_t frames) {
        std::vector<float> left;
        left.reserve(frames);
        std::vector<float> block(2048);
        while (left.size() < frames) {
            mixer.Mix(block.data(), 1024);
            for (size_t i = 0; i < 1024; ++i) left.push_back(block[i * 2]);
        }
        left.resize(frames);
        return left;
    }

    Engine::AssetStore store{TESSARY_ASSET_ROOT};
};

TEST_F(AudioMixerStreamTest, ALoopedStreamRepeatsExactlyAndMatchesTheClipDecodedWhole) {
    const auto clip = Load(kEnter);
    std::string error;
    const auto whole = Engine::SoundDecoder::Decode(*clip, kRate, error);
    ASSERT_NE(whole, nullptr) << error;
    // The clip's own length at the output's rate, not the whole decode's,
    // which the resampler may round at its end.
    const size_t period = static_cast<size_t>(std::lround(clip->GetLength() * kRate));
    ASSERT_GT(period, 1000u);
    ASSERT_NEAR(static_cast<double>(whole->GetFrames()), static_cast<double>(period), 16);

    AudioMixer mixer(1024);
    auto stream = VorbisStream::Open(clip, kRate, true, error);
    ASSERT_NE(stream, nullptr) << error;
    mixer.SetStream(5, std::move(stream), 1);
    const std::vector<float> heard = Play(mixer, 3 * period + 10);
    EXPECT_TRUE(mixer.IsPlaying(5));

    // The first time round is the clip as a whole decode gives it (up to
    // the last few samples, which a whole decode ends on silence), ...
    for (size_t i = 0; i + 64 < std::min(period, whole->GetFrames()); ++i)
        ASSERT_NEAR(heard[i], whole->samples[i] / 32768.0f, 2e-4) << "frame " << i;
    // ... and every round is as long as the clip: not a sample gained or
    // lost at a join, or the rounds would drift apart.
    for (size_t i = period; i < 2 * period; ++i)
        ASSERT_NEAR(heard[i + period], heard[i], 1e-5) << "frame " << i;
}

TEST_F(AudioMixerStreamTest, TheMusicCrossesItsLoopWithoutAJumpOrADropOut) {
    const auto clip = Load(kMusic);
    std::string error;
    AudioMixer mixer(1024);
    auto stream = VorbisStream::Open(clip, kRate, true, error);
    ASSERT_NE(stream, nullptr) << error;
    mixer.SetStream(5, std::move(stream), 1);
    const size_t join = static_cast<size_t>(std::lround(clip->GetLength() * kRate));
    const size_t tenth = kRate / 10;
    const std::vector<float> heard = Play(mixer, join + tenth);

    // Across the join the step and the bend (change of slope) are no
    // larger than anywhere in the tenth of a second either side: a cut-off
    // tail or a restart from silence would show as a kink there.
    float nearStep = 0, nearBend = 0;
    for (size_t i = join - tenth + 1; i + 1 < join + tenth; ++i) {
        if (i != join) nearStep = std::max(nearStep, std::abs(heard[i] - heard[i - 1]));
        if (i + 1 != join && i != join && i - 1 != join)
            nearBend = std::max(nearBend, std::abs(heard[i + 1] - 2 * heard[i] + heard[i - 1]));
    }
    auto bendAt = [&heard](size_t i) { return std::abs(heard[i + 1] - 2 * heard[i] + heard[i - 1]); };
    EXPECT_LE(std::abs(heard[join] - heard[join - 1]), nearStep);
    EXPECT_LE(bendAt(join - 1), nearBend);
    EXPECT_LE(bendAt(join), nearBend);

    // The second time round starts as the first did (once the resampler's
    // memory of the silence before the first is used up): nothing skipped.
    for (size_t i = 64; i < tenth; ++i) ASSERT_NEAR(heard[join + i], heard[i], 1e-5) << "frame " << i;

    auto rms = [&heard](size_t from, size_t count) {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i) sum += double(heard[i]) * heard[i];
        return std::sqrt(sum / count);
    };
    const double whole = rms(0, join);
    EXPECT_GT(rms(join - tenth, tenth), whole / 4);
    EXPECT_GT(rms(join, tenth), whole / 4);
}

TEST_F(AudioMixerStreamTest, AStreamThatDoesNotLoopEndsAndFallsSilent) {
    const auto clip = Load(kEnter);
    std::string error;
    AudioMixer mixer(1024);
    mixer.SetStream(5, VorbisStream::Open(clip, kRate, false, error), 1);
    const size_t length = static_cast<size_t>(std::lround(clip->GetLength() * kRate));
    const std::vector<float> heard = Play(mixer, length + 4096);
    EXPECT_FALSE(mixer.IsPlaying(5));
    // All of the clip, to its last sample, as a whole decode gives it, and
    // then silence.
    const auto whole = Engine::SoundDecoder::Decode(*clip, kRate, error);
    ASSERT_NE(whole, nullptr) << error;
    for (size_t i = 0; i < whole->GetFrames(); ++i)
        ASSERT_NEAR(heard[i], whole->samples[i] / 32768.0f, 2e-4) << "frame " << i;
    for (size_t i = length + 64; i < heard.size(); ++i) ASSERT_EQ(heard[i], 0.0f) << i;

    EXPECT_NE(mixer.SetStream(0, nullptr, 1), nullptr) << "the ended stream is handed back to be freed";
    EXPECT_FALSE(mixer.IsPlaying(5));
}

}  // namespace
