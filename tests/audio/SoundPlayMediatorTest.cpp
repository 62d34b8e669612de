/*
 * Sends notifications through the GameFacade and checks what reaches the fake device by way of
 * SoundPlayMediator and SoundManager. The settings in the UserProxy decide whether effects, music
 * and fades take effect, while a pause works regardless of them. Creating the manager also
 * registers the mediator, so a test obtains SoundManager::Instance() before it sends anything.
 * Effects start within the send, but music starts some frames later, which is why the music tests
 * step before they look.
 */
#include "audio/SoundPlayMediator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "AudioFixture.h"
#include "app/NotiName.h"
#include "audio/SoundManager.h"
#include "engine/AudioSource.h"

namespace AudioTests {
namespace {

using Brickfold::Scripts::GameFacade;
using Brickfold::Scripts::NotiName;
using Orvane::SoundManager;
using Orvane::SoundPlayMediator;

class SoundPlayMediatorTest : public AudioFixture {
protected:
    // Both pointers belong to the current world, so this has to run again after RenewWorld.
    // Setting both values each time also keeps those saved by an earlier case from leaking in.
    void Start(bool soundOpened, bool musicOpened) {
        settings = RegisterSettings(soundOpened, musicOpened);
        manager = SoundManager::Instance();
    }

    static void Send(const char* name, std::any body = {}) { GameFacade::Instance().SendNotification(name, std::move(body)); }

    // The latest voice that played the music, or null. It points into the device's vector, which
    // may move when another voice starts, so fetch it again instead of keeping it.
    FakeAudioDevice::Voice* Music() {
        const auto voices = device->Of(MUSIC);
        return voices.empty() ? nullptr : voices.back();
    }
    // The volume set on the manager's source; the volume the device was last given is in
    // Music()->playback.
    float MusicVolume() { return manager->GetBackgroundAudioSource()->GetVolume(); }

    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> settings;
    SoundManager* manager = nullptr;
};

struct SettingsCase {
    const char* label;
    bool soundOpened;
    bool musicOpened;
    const char* notification;
    bool effectPlays;
    std::optional<float> musicVolume;  // none: no music starts
};

TEST_F(SoundPlayMediatorTest, EffectsAndMusicStartOnlyWhenTheirSettingIsOn) {
    const SettingsCase cases[] = {
        {"sound on: the effect plays", true, false, NotiName::PLAY_SOUND, true, std::nullopt},
        {"sound off: no effect", false, true, NotiName::PLAY_SOUND, false, std::nullopt},
        {"music on: home music at full volume", true, true, NotiName::PLAY_HOME_BG_MUSIC, false, 1.0f},
        {"music on, sound off: game music at 0.9", false, true, NotiName::PLAY_GAME_BG_MUSIC, false, 0.9f},
        {"music off: no home music", true, false, NotiName::PLAY_HOME_BG_MUSIC, false, std::nullopt},
        {"music off: no game music", true, false, NotiName::PLAY_GAME_BG_MUSIC, false, std::nullopt},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.label);
        RenewWorld();
        // The device outlives the world, so the voices of the last case are still listed. They are
        // cleared only after the old world has ended, because stopping a voice that is no longer
        // listed would throw.
        device->voices.clear();
        Start(c.soundOpened, c.musicOpened);

        // The clip path goes along with every notification. The music ones ignore it, as the zero
        // count of effects shows.
        Send(c.notification, std::string(SHORT_CLICK));
        Step(2 * FRAME);

        EXPECT_EQ(device->Of(SHORT_CLICK).size(), c.effectPlays ? 1u : 0u);
        if (c.effectPlays) {
            EXPECT_FLOAT_EQ(device->Of(SHORT_CLICK)[0]->playback.volume, 1.0f);
        }
        // Has to be an ASSERT: the lines below dereference Music() when a volume is expected.
        ASSERT_EQ(Music() != nullptr, c.musicVolume.has_value());
        if (!c.musicVolume) continue;
        EXPECT_TRUE(Music()->playback.loop);
        EXPECT_TRUE(Music()->playback.streamed);
        EXPECT_FLOAT_EQ(Music()->playback.volume, *c.musicVolume);
        EXPECT_TRUE(manager->IsSameBackgroundMusic(MUSIC));
    }
}

TEST_F(SoundPlayMediatorTest, BeforeThePlayerRecordIsRegisteredTheDefaultsApply) {
    manager = SoundManager::Instance();
    Send(NotiName::PLAY_SOUND, std::string(SHORT_CLICK));
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    Step(2 * FRAME);

    EXPECT_EQ(device->Of(SHORT_CLICK).size(), 1u) << "sound is on by default";
    EXPECT_EQ(Music(), nullptr) << "music is off by default";
}

TEST_F(SoundPlayMediatorTest, PauseStopsTheMusicWhateverTheSettingAndALaterPlayStartsItAgain) {
    Start(true, true);
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    Step(2 * FRAME);
    ASSERT_NE(Music(), nullptr);

    // Turned off before the pause, to show that the pause does not ask the setting. The voice
    // stops within the send, with no frame stepped.
    settings->SetMusicOpened(false);
    Send(NotiName::PAUSE_BG_MUSIC);
    EXPECT_FALSE(Music()->playing);
    EXPECT_FALSE(manager->IsSameBackgroundMusic(MUSIC));

    Send(NotiName::PLAY_GAME_BG_MUSIC);
    Step(2 * FRAME);
    EXPECT_EQ(device->Of(MUSIC).size(), 1u) << "music is off now";

    settings->SetMusicOpened(true);
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Step(2 * FRAME);
    ASSERT_EQ(device->Of(MUSIC).size(), 2u) << "stopped, not paused: a new start";
    EXPECT_TRUE(Music()->playing);
}

TEST_F(SoundPlayMediatorTest, MusicAlreadyPlayingIsNotRestartedAndKeepsItsVolume) {
    Start(true, true);
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    Step(2 * FRAME);
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    // Home music would start at 1.0, so the 0.9 found below shows that the request left the
    // running track alone.
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Step(2 * FRAME);

    EXPECT_EQ(device->Of(MUSIC).size(), 1u);
    EXPECT_FLOAT_EQ(Music()->playback.volume, 0.9f);
}

TEST_F(SoundPlayMediatorTest, APauseBeforeTheMusicHasLoadedKeepsItFromStarting) {
    Start(true, true);
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    // Sent in the same frame as the play request, while the music is still pending. Ten frames,
    // against the two that suffice elsewhere, leave time for a late start to show.
    Send(NotiName::PAUSE_BG_MUSIC);
    Step(10 * FRAME);

    EXPECT_EQ(Music(), nullptr);
}

TEST_F(SoundPlayMediatorTest, FadesTweenTheMusicVolumeOnlyWhileMusicIsOn) {
    Start(true, true);
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    Step(2 * FRAME);

    // The body is the target volume. The fade is still under way at 0.3 s and has settled by 0.65
    // s; the fade-in below takes no body, returns to 0.9 and is done within 0.45 s.
    Send(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.3f);
    Step(0.3);
    EXPECT_GT(MusicVolume(), 0.3f);
    EXPECT_LT(MusicVolume(), 0.9f);
    Step(0.35);
    EXPECT_NEAR(MusicVolume(), 0.3f, 1e-4);
    EXPECT_NEAR(Music()->playback.volume, 0.3f, 1e-4) << "the device hears every step";

    Send(NotiName::FADE_IN_GAME_BG_MUSIC);
    Step(0.2);
    EXPECT_GT(MusicVolume(), 0.3f);
    EXPECT_LT(MusicVolume(), 0.9f);
    Step(0.25);
    EXPECT_NEAR(MusicVolume(), 0.9f, 1e-4);

    settings->SetMusicOpened(false);
    // With music off the request is dropped, so the volume stays at 0.9 instead of moving to 0.2.
    Send(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.2f);
    Step(1);
    EXPECT_NEAR(MusicVolume(), 0.9f, 1e-4);
}

TEST_F(SoundPlayMediatorTest, IsRegisteredAsSoundManagerAndNeverHearsStopSound) {
    Start(true, true);
    auto mediator = GameFacade::Instance().RetrieveMediator<SoundPlayMediator>("SoundManager");
    ASSERT_NE(mediator, nullptr);

    const auto interests = mediator->ListNotificationInterests();
    for (const char* name : {NotiName::PLAY_SOUND, NotiName::PLAY_HOME_BG_MUSIC, NotiName::PLAY_GAME_BG_MUSIC,
                             NotiName::PAUSE_BG_MUSIC, NotiName::FADE_IN_GAME_BG_MUSIC,
                             NotiName::FADE_OUT_GAME_BG_MUSIC})
        EXPECT_NE(std::find(interests.begin(), interests.end(), name), interests.end()) << name;
    EXPECT_EQ(std::find(interests.begin(), interests.end(), NotiName::STOP_SOUND), interests.end());
}

TEST_F(SoundPlayMediatorTest, AManagerMadeAgainTakesOverTheMediatorName) {
    Start(true, false);
    manager->Dispose();
    // Lets the disposal take effect. From here until it is assigned again, the manager pointer
    // must not be used.
    Engine::Frame::Step(FRAME);
    Send(NotiName::PLAY_SOUND, std::string(SHORT_CLICK));
    EXPECT_TRUE(device->voices.empty()) << "the old manager is gone";

    manager = SoundManager::Instance();
    Send(NotiName::PLAY_SOUND, std::string(SHORT_CLICK));
    // Exactly one voice: the new manager's mediator answers under the same name, and no leftover
    // one plays the effect a second time.
    EXPECT_EQ(device->Of(SHORT_CLICK).size(), 1u);
}

}  // namespace
}  // namespace AudioTests
