/*
 * Feeds byte strings to AudioClip::FromBytes and then loads the same kinds of content through an
 * AssetStore, checking that the encoding comes from the leading bytes and not from the file name.
 * Rejected content has to give null together with a reason: in the error string when parsed
 * directly, in the log when loaded by path.
 */
#include "engine/AudioClip.h"

#include <gtest/gtest.h>

#include <string>

#include "AudioFixture.h"
#include "engine/AssetStore.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TestAssetRoot.h"

namespace AudioTests {
namespace {

using Engine::AudioClip;
using Engine::AudioEncoding;

TEST(AudioClipTest, TellsTheEncodingFromTheContentAndReadsAWaveLength) {
    struct Case {
        const char* label;
        std::string bytes;
        AudioEncoding encoding;
        double length;
    };
    std::string truncated = WaveBytes(1000, 1000);
    // WaveBytes writes a 44-byte header, so 100 data bytes remain: 50 samples of two bytes, which
    // at 1000 Hz last 50 / 1000 = 0.05 s.
    truncated.resize(44 + 100);  // the header still claims 1000 frames
    const Case cases[] = {
        {"wave", WaveBytes(2205, 22050), AudioEncoding::Wave, 0.1},
        {"truncated wave: what is there", truncated, AudioEncoding::Wave, 0.05},
        {"Ogg", "OggS rest", AudioEncoding::Ogg, 0},
        {"FLAC", "fLaCrest", AudioEncoding::Flac, 0},
        {"MP3 with a tag", "ID3\4rest", AudioEncoding::Mp3, 0},
        {"MP3 frame", "\xFF\xFB\x90\x64rest", AudioEncoding::Mp3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        const auto clip = AudioClip::FromBytes(c.bytes, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->GetEncoding(), c.encoding);
        EXPECT_DOUBLE_EQ(clip->GetLength(), c.length);
        EXPECT_EQ(clip->GetBytes(), c.bytes);
    }
}

TEST(AudioClipTest, RefusesContentThatIsNoSound) {
    // The explicit length keeps the embedded zero bytes; built from the bare literal, the string
    // would end after "RIFF". The content has a data chunk but no "fmt " chunk.
    const std::string noFormat("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20);
    for (const std::string& bytes : {std::string(), std::string("hello, world"), noFormat}) {
        std::string error;
        EXPECT_EQ(AudioClip::FromBytes(bytes, error), nullptr) << bytes;
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClipTest, TheStoreLoadsSoundPathsAsClipsWhateverTheirExtensionSays) {
    Engine::World world;  // writing an asset tells the world's store
    TestSupport::TestAssetRoot assets;
    Engine::AssetStore store(assets.Path());
    // Wave content under an .mp3 name: 500 frames at the default 1000 Hz give the 0.5 s expected
    // below.
    assets.Write("Assets/Game/GameRes/Audios/a.mp3", WaveBytes(500));
    assets.Write("Assets/Game/GameRes/Audios/b.wav", WaveBytes(250));
    assets.Write("Assets/Game/GameRes/Audios/c.wav", "not a sound");

    const auto a = store.Load<AudioClip>("Assets/Game/GameRes/Audios/a.mp3");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetEncoding(), AudioEncoding::Wave);
    EXPECT_DOUBLE_EQ(a->GetLength(), 0.5);
    EXPECT_EQ(a->GetAssetPath(), "Assets/Game/GameRes/Audios/a.mp3");
    EXPECT_DOUBLE_EQ(store.Load<AudioClip>("Assets/Game/GameRes/Audios/b.wav")->GetLength(), 0.25);

    TestSupport::LogCapture log;
    EXPECT_EQ(store.Load<AudioClip>("Assets/Game/GameRes/Audios/c.wav"), nullptr);
    EXPECT_TRUE(log.Has({"c.wav", "not a sound file"})) << log.All();
    EXPECT_EQ(store.Load<AudioClip>("Assets/Game/GameRes/Audios/missing.wav"), nullptr);
    EXPECT_TRUE(log.Has({"missing.wav"})) << log.All();
}

}  // namespace
}  // namespace AudioTests
