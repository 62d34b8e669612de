/*
 * Runs the real SDL mixer through SdlAudioDevice, first with a driver name that cannot open and
 * then with the dummy driver. A voice handle of 0 means nothing started; other handles are used to
 * query, change or stop a voice. Effects share a cache of decoded sounds and may overlap, while a
 * streamed voice replaces the streamed one before it. The driver variable has to be set before a
 * device is constructed, so each test holds a ScopedAudioDriver that outlives its device.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/AudioClip.h"
#include "support/LogCapture.h"

namespace AudioTests {
namespace {

using Brickfold::BrickfoldConst;
using Engine::AudioClip;
using Engine::AudioPlayback;
using Engine::SdlAudioDevice;

// Picks SDL's audio driver for one test and puts the old choice back.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) mOld = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (mOld) {
            setenv("SDL_AUDIODRIVER", mOld->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    // Empty when the variable was not set at all, which differs from being set to an empty string;
    // the destructor then removes it instead of restoring a value.
    std::optional<std::string> mOld;
};

// Drops the error text and returns null for content the clip refuses, so a caller that depends on
// the clip checks the pointer.
std::shared_ptr<const AudioClip> Clip(const std::string& bytes) {
    std::string error;
    return AudioClip::FromBytes(bytes, error);
}

TEST(SdlAudioDeviceTest, WithoutAnOutputTheDeviceSaysSoOnceAndIgnoresEveryCall) {
    ScopedAudioDriver driver("no-such-driver");
    TestSupport::LogCapture log;
    SdlAudioDevice device;

    EXPECT_FALSE(device.IsAvailable());
    EXPECT_EQ(log.Count({"SdlAudioDevice", "silent"}), 1u) << log.All();
    const auto clip = Clip(WaveBytes(100));
    // Both paths are tried, a plain effect and a looping stream. The calls after them use handle
    // 1, which this device never gave out, and must do nothing.
    EXPECT_EQ(device.Play(clip, AudioPlayback{}), 0u);
    EXPECT_EQ(device.Play(clip, AudioPlayback{true, 1, 1, true}), 0u);
    device.SetVolume(1, 0.5f);
    device.Stop(1);
    EXPECT_FALSE(device.IsPlaying(1));
}

// The dummy driver mixes into nothing, so the real mixer runs without a
// sound card. Looping voices are used so that nothing depends on how fast
// the mixer thread runs.
class SdlAudioDeviceDummyTest : public ::testing::Test {
protected:
    std::shared_ptr<const AudioClip> Generated(const char* assetPath) {
        auto clip = store.Load<AudioClip>(assetPath);
        // An EXPECT, because gtest's ASSERT macros need a function returning void. A failed load
        // is recorded here and the null clip still goes back to the test.
        EXPECT_NE(clip, nullptr) << assetPath;
        return clip;
    }

    // Declared before the device, since members are built in order and destroyed in reverse: the
    // variable is set when the device opens and put back only after it has closed.
    ScopedAudioDriver driver{"dummy"};
    SdlAudioDevice device;
    Engine::AssetStore store{TESSARY_ASSET_ROOT};
};

TEST_F(SdlAudioDeviceDummyTest, PlaysAndStopsEffectsIncludingWavesStoredUnderAnMp3Name) {
    ASSERT_TRUE(device.IsAvailable());
    for (const char* path : {BrickfoldConst::Res::SND_ENTER, BrickfoldConst::Res::SND_UI_CLICK}) {
        SCOPED_TRACE(path);
        const auto voice = device.Play(Generated(path), AudioPlayback{true, 0.5f});
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(device.IsPlaying(voice));
        device.SetVolume(voice, 1.0f);
        device.Stop(voice);
        EXPECT_FALSE(device.IsPlaying(voice));
    }
}

TEST_F(SdlAudioDeviceDummyTest, StreamsOneMusicAtATime) {
    ASSERT_TRUE(device.IsAvailable());
    const AudioPlayback music{true, 0.9f, 1, true};
    const auto first = device.Play(Generated(BrickfoldConst::Res::SND_BACKGROUND), music);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(device.IsPlaying(first));

    const auto second = device.Play(Generated(BrickfoldConst::Res::SND_GAME_LOSE), music);
    ASSERT_NE(second, 0u);
    EXPECT_FALSE(device.IsPlaying(first)) << "a new stream ends the one before";
    EXPECT_TRUE(device.IsPlaying(second));

    const auto effect = device.Play(Generated(BrickfoldConst::Res::SND_CHARACTER), AudioPlayback{true});
    EXPECT_TRUE(device.IsPlaying(effect)) << "effects play beside the music";
    device.Stop(second);
    EXPECT_FALSE(device.IsPlaying(second));
    EXPECT_TRUE(device.IsPlaying(effect));

    // The test keeps no reference to this clip: the temporary is gone by the next line, yet the
    // stream must still be playing.
    const auto wave = device.Play(Clip(WaveBytes(4000)), music);
    EXPECT_TRUE(device.IsPlaying(wave)) << "a wave streams from its decoded samples";
    const auto third = device.Play(Generated(BrickfoldConst::Res::SND_BACKGROUND), music);
    EXPECT_FALSE(device.IsPlaying(wave));
    EXPECT_TRUE(device.IsPlaying(third));
}

TEST_F(SdlAudioDeviceDummyTest, PlaysAnyNumberOfVoicesAtOnce) {
    ASSERT_TRUE(device.IsAvailable());
    const auto clip = Generated(BrickfoldConst::Res::SND_CHARACTER);
    std::vector<Engine::AudioVoice> voices;
    // Every play passes the same clip object, so 40 live voices share a single cache entry.
    for (int i = 0; i < 40; ++i) voices.push_back(device.Play(clip, AudioPlayback{true}));

    for (const auto voice : voices) EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_EQ(device.GetCachedSoundCount(), 1u) << "decoded once";
}

TEST_F(SdlAudioDeviceDummyTest, AClipLetGoWhilePlayingPlaysOnAndItsSoundIsDroppedLater) {
    ASSERT_TRUE(device.IsAvailable());
    // 2000 frames at 8000 Hz make a loop of 0.25 s.
    auto clip = Clip(WaveBytes(2000, 8000, 1000));
    ASSERT_NE(clip, nullptr);
    const auto voice = device.Play(clip, AudioPlayback{true});
    ASSERT_NE(voice, 0u);
    clip.reset();
    EXPECT_TRUE(device.IsPlaying(voice)) << "the voice holds the decoded sound, not the clip";

    // The next clip decoded drops the sounds of clips that are gone.
    const auto other = device.Play(Generated(BrickfoldConst::Res::SND_ENTER), AudioPlayback{true});
    EXPECT_NE(other, 0u);
    // One, not two: decoding the second clip removed the entry of the released one and added its
    // own. The first voice is unaffected, as the next line checks.
    EXPECT_EQ(device.GetCachedSoundCount(), 1u);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(SdlAudioDeviceDummyTest, ContentTheMixerCannotDecodeStartsNothing) {
    ASSERT_TRUE(device.IsAvailable());
    TestSupport::LogCapture log;
    // Each looks like a sound to the clip, but none is one the mixer plays.
    for (const char* bytes : {"OggS and then nothing that decodes", "fLaC and then nothing", "ID3 and then nothing"}) {
        SCOPED_TRACE(bytes);
        const auto broken = Clip(bytes);
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(device.Play(broken, AudioPlayback{}), 0u);
        EXPECT_EQ(device.Play(broken, AudioPlayback{true, 1, 1, true}), 0u);
    }
    // Three contents, each played as an effect and as a stream, give six lines, so a failed decode
    // is reported again on the next attempt. The capture starts after the device was built and
    // does not count lines from its construction.
    EXPECT_EQ(log.Count({"SdlAudioDevice"}), 6u) << log.All();
}

}  // namespace
}  // namespace AudioTests
