#pragma once

// A fresh scene, scheduler, tweens and facade for each test; a throw-away
// asset root holding silent wave clips of known lengths; a player record
// over a throw-away save folder; and a fake audio device that records what
// it was asked to play and reports a voice as playing until the test says
// it has stopped. Time moves only when a test steps the frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppWorld.h"
#include "app/GameFacade.h"
#include "engine/AssetStore.h"
#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Frame.h"
#include "engine/SaveStore.h"
#include "engine/SilentAudioDevice.h"
#include "player/UserProxy.h"
#include "support/TempDir.h"
#include "support/TestAssetRoot.h"

namespace AudioTests {

// A mono 16-bit wave of frames samples at sampleRate, every sample value.
inline std::string WaveBytes(uint32_t frames, uint32_t sampleRate = 1000, int16_t value = 0) {
    std::string out;
    auto u16 = [&out](uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&u16](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const uint32_t dataSize = frames * 2;
    out += "RIFF";
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataSize);
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(value));
    return out;
}

class FakeAudioDevice : public Engine::AudioDevice {
public:
    struct Voice {
        std::string clipPath;
        Engine::AudioPlayback playback;
        bool playing = true;
    };

    bool IsAvailable() const override { return true; }
    Engine::AudioVoice Play(const std::shared_ptr<const Engine::AudioClip>& clip,
                            const Engine::AudioPlayback& playback) override {
        voices.push_back({clip ? clip->GetAssetPath() : "", playback, true});
        return voices.size();
    }
    void Stop(Engine::AudioVoice voice) override { At(voice).playing = false; }
    void SetVolume(Engine::AudioVoice voice, float volume) override { At(voice).playback.volume = volume; }
    bool IsPlaying(Engine::AudioVoice voice) const override { return voices.at(voice - 1).playing; }

    Voice& At(Engine::AudioVoice voice) { return voices.at(voice - 1); }
    // The voices that played clipPath, in order.
    std::vector<Voice*> Of(const std::string& clipPath) {
        std::vector<Voice*> found;
        for (Voice& voice : voices)
            if (voice.clipPath == clipPath) found.push_back(&voice);
        return found;
    }
    size_t CountPlaying() const {
        size_t count = 0;
        for (const Voice& voice : voices) count += voice.playing ? 1 : 0;
        return count;
    }

    std::vector<Voice> voices;
};

class AudioFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr const char* ONE_SECOND = "Assets/Game/GameRes/Audios/test_one_second.wav";
    static constexpr const char* SHORT_CLICK = "Assets/Game/GameRes/Audios/test_click.wav";
    static constexpr const char* MUSIC = "Assets/Game/GameRes/Audios/snd_background.mp3";

    void SetUp() override {
        StartWorld();
        assets.Write(ONE_SECOND, WaveBytes(1000));
        assets.Write(SHORT_CLICK, WaveBytes(50));
        assets.Write(MUSIC, WaveBytes(5000));
        ASSERT_TRUE(Engine::SaveStore::Open(saveFolder.GetPath()));
    }

    // Ends the world and starts a new one on the same assets, device and
    // save folder.
    void RenewWorld() {
        world.reset();
        StartWorld();
    }

    void StartWorld() {
        world.emplace();
        Engine::AssetStore::Main().SetRoot(assets.Path());
        Engine::AudioDevice::SetMain(device);
    }

    void TearDown() override { Engine::SaveStore::Close(); }

    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> RegisterSettings(bool soundOpened, bool musicOpened) {
        auto proxy = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(proxy);
        proxy->SetSoundOpened(soundOpened);
        proxy->SetMusicOpened(musicOpened);
        return proxy;
    }

    // Runs whole frames of FRAME seconds, then what is left in one short frame.
    static void Step(double seconds) {
        for (; seconds >= FRAME; seconds -= FRAME) Engine::Frame::Step(FRAME);
        if (seconds > 1e-9) Engine::Frame::Step(seconds);
    }

    TestSupport::TestAssetRoot assets;
    TestSupport::TempDir saveFolder{"audio-save"};
    std::shared_ptr<FakeAudioDevice> device = std::make_shared<FakeAudioDevice>();
    // The world plays through the fake device; it ends before the device and
    // the folders go.
    std::optional<Orvane::AppWorld> world;
};

}  // namespace AudioTests
