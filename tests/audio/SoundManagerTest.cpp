/*
 * Plays effects through SoundManager on the fake device and follows each SoundPlayer from the idle
 * pool to busy and back. The pool works as a stack: the last player returned is the next one
 * taken. A player comes back only when its clip length plus a margin has passed and its source has
 * stopped, so a test both ends the fake voice and steps frames. The finished callback runs at that
 * point and may start another sound.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/SoundPlayer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"

namespace AudioTests {
namespace {

using Orvane::SoundManager;
using Orvane::SoundPlayer;

class SoundManagerTest : public AudioFixture {
protected:
    SoundManager& Manager() { return *SoundManager::Instance(); }

    // Keeps the pool's order, so the last name belongs to the player that the next sound takes.
    std::vector<std::string> IdleNames() {
        std::vector<std::string> names;
        for (SoundPlayer* player : Manager().GetIdlePlayers()) names.push_back(player->GetGameObject()->GetName());
        return names;
    }

    // Looks through the manager's child objects, because GetIdlePlayers lists only the players
    // that are free. Children without a SoundPlayer are skipped.
    std::vector<SoundPlayer*> BusyPlayers() {
        std::vector<SoundPlayer*> busy;
        Engine::GameObject* root = Manager().GetGameObject();
        for (size_t i = 0; i < root->GetChildCount(); ++i) {
            auto* player = root->GetChild(i)->GetComponent<SoundPlayer>();
            if (player != nullptr && player->IsPlaying()) busy.push_back(player);
        }
        return busy;
    }

    // Starts soundType and returns the player that took it (null: none).
    SoundPlayer* PlayAndTake(const std::string& soundType, std::vector<std::string>* finished = nullptr) {
        // The player is found by comparing the busy ones before and after the call, without
        // stepping a frame. This works because PlaySound marks its player busy at once.
        const std::vector<SoundPlayer*> before = BusyPlayers();
        // The lambda keeps the pointer, not a copy of the vector, so the vector has to live until
        // the sound has finished. Null means the caller does not want the types.
        Manager().PlaySound(soundType, [finished](const std::string& type) {
            if (finished != nullptr) finished->push_back(type);
        });
        for (SoundPlayer* player : BusyPlayers())
            if (std::find(before.begin(), before.end(), player) == before.end()) return player;
        return nullptr;
    }
};

TEST_F(SoundManagerTest, StartsWithTenIdlePlayersNamedInOrderUnderTheManager) {
    const std::vector<std::string> expected = {"SoundPlayer1", "SoundPlayer2", "SoundPlayer3", "SoundPlayer4",
                                               "SoundPlayer5", "SoundPlayer6", "SoundPlayer7", "SoundPlayer8",
                                               "SoundPlayer9", "SoundPlayer10"};
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(IdleNames(), expected);
    EXPECT_EQ(Manager().GetGameObject()->GetChildCount(), 10u);
    EXPECT_EQ(Manager().GetGameObject()->Find("SoundPlayer4")->GetComponent<SoundPlayer>(),
              Manager().GetIdlePlayers()[3]);
    // The music channel is the manager's own source.
    EXPECT_EQ(Manager().GetBackgroundAudioSource(), Manager().GetGameObject()->GetComponent<Engine::AudioSource>());
}

TEST_F(SoundManagerTest, PlaysAnEffectOnceAtFullVolumeOnTheLastReturnedPlayer) {
    std::vector<std::string> finished;
    SoundPlayer* first = PlayAndTake(ONE_SECOND, &finished);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "SoundPlayer10");
    EXPECT_EQ(first->GetCurrentSound(), ONE_SECOND);
    ASSERT_EQ(device->voices.size(), 1u);
    EXPECT_EQ(device->voices[0].clipPath, ONE_SECOND);
    EXPECT_FALSE(device->voices[0].playback.loop);
    EXPECT_FALSE(device->voices[0].playback.streamed);
    EXPECT_FLOAT_EQ(device->voices[0].playback.volume, 1.0f);
    EXPECT_FLOAT_EQ(device->voices[0].playback.pitch, 1.0f);
    EXPECT_EQ(Manager().GetIdlePlayers().size(), 9u);

    SoundPlayer* second = PlayAndTake(SHORT_CLICK);
    EXPECT_EQ(second->GetGameObject()->GetName(), "SoundPlayer9");

    // A fake voice never ends by itself. With it stopped, 1.2 s covers the clip's 1 s and the
    // margin, so the player is released within this step.
    device->voices[0].playing = false;
    Step(1.2);
    EXPECT_EQ(finished, std::vector<std::string>{ONE_SECOND});
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(first->GetCurrentSound(), "");
    // Back on top of the pool: the next sound takes it again.
    EXPECT_EQ(Manager().GetIdlePlayers().back(), first);
    EXPECT_EQ(PlayAndTake(SHORT_CLICK), first);
}

TEST_F(SoundManagerTest, AnEleventhSoundAtOnceMakesSoundPlayer11WhenThePoolMayGrow) {
    // No frame is stepped, so none of the ten clicks can finish and each takes another player.
    for (int i = 0; i < 10; ++i) PlayAndTake(SHORT_CLICK);
    EXPECT_TRUE(Manager().GetIdlePlayers().empty());

    SoundPlayer* eleventh = PlayAndTake(ONE_SECOND);
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(eleventh->GetGameObject()->GetName(), "SoundPlayer11");
    EXPECT_EQ(eleventh->GetGameObject()->GetParent(), Manager().GetGameObject());
    EXPECT_EQ(device->Of(SHORT_CLICK).size(), 10u);
    EXPECT_EQ(device->Of(ONE_SECOND).size(), 1u);
}

TEST_F(SoundManagerTest, WithAFixedPoolASoundBeyondTheBusyPlayersIsDropped) {
    Manager().SetCanGrowPool(false);
    for (int i = 0; i < 10; ++i) PlayAndTake(SHORT_CLICK);
    bool called = false;
    Manager().PlaySound(ONE_SECOND, [&called](const std::string&) { called = true; });
    // The ten fake voices keep playing, so no player comes free. Two seconds would show a sound
    // that was queued instead of dropped, or a late callback.
    Step(2);

    EXPECT_TRUE(device->Of(ONE_SECOND).empty());
    EXPECT_EQ(Manager().GetGameObject()->GetChildCount(), 10u);
    EXPECT_FALSE(called);
}

TEST_F(SoundManagerTest, APlayerIsFreedAfterTheClipLengthPlusTheMarginOrAtTheFirstCheckAfterItStops) {
    std::vector<std::string> finished;
    SoundPlayer* player = PlayAndTake(ONE_SECOND, &finished);
    // Stopped at the start, so that only the elapsed time still holds the player. Frames of chosen
    // sizes are stepped directly because the fixture's Step would split them into 1/60 s pieces
    // and blur the check times.
    device->voices[0].playing = false;

    Engine::Frame::Step(1.0);
    Engine::Frame::Step(0.04);
    EXPECT_TRUE(player->IsPlaying()) << "1.04 s: the margin has not passed";
    Engine::Frame::Step(0.02);
    EXPECT_FALSE(player->IsPlaying()) << "1.06 s: length plus margin passed and the source has stopped";
    EXPECT_EQ(finished.size(), 1u);

    // A source still playing at the first check is checked every 0.1 s.
    finished.clear();
    player = PlayAndTake(ONE_SECOND, &finished);
    // The times add up to 1.00, 1.06, 1.11, 1.15 and 1.17 s. The check at 1.06 s finds the source
    // playing and sets the next for 1.16 s; the voice ends at 1.11 s, which goes unnoticed at 1.15
    // s and frees the player at 1.17 s.
    Engine::Frame::Step(1.0);
    Engine::Frame::Step(0.06);
    EXPECT_TRUE(player->IsPlaying()) << "checked at 1.06 s, still playing: the next check is at 1.16 s";
    Engine::Frame::Step(0.05);
    device->voices[1].playing = false;
    Engine::Frame::Step(0.04);
    EXPECT_TRUE(player->IsPlaying()) << "1.15 s: stopped, but not checked again yet";
    Engine::Frame::Step(0.02);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, std::vector<std::string>{ONE_SECOND});
}

TEST_F(SoundManagerTest, TheSameEffectTwiceAtOncePlaysOnTwoPlayers) {
    SoundPlayer* first = PlayAndTake(SHORT_CLICK);
    SoundPlayer* second = PlayAndTake(SHORT_CLICK);
    EXPECT_NE(first, second);
    EXPECT_EQ(device->Of(SHORT_CLICK).size(), 2u);
}

TEST_F(SoundManagerTest, ACallbackThatStartsASoundGetsTheSamePlayerBackInAConsistentState) {
    // The player must be back in the pool, with its old sound cleared, before the callback runs.
    // The nested call then takes SoundPlayer10 again; clearing the state after the callback would
    // wipe out the sound just started.
    Manager().PlaySound(SHORT_CLICK, [this](const std::string&) { Manager().PlaySound(ONE_SECOND, nullptr); });
    device->voices[0].playing = false;
    Step(0.2);

    ASSERT_EQ(device->Of(ONE_SECOND).size(), 1u);
    auto* player = Manager().GetGameObject()->Find("SoundPlayer10")->GetComponent<SoundPlayer>();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentSound(), ONE_SECOND);
    // Nine, since the nested sound holds one of the ten players. Returning the player again after
    // the callback would leave ten idle while one is playing.
    EXPECT_EQ(Manager().GetIdlePlayers().size(), 9u);

    device->voices[1].playing = false;
    Step(1.2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Manager().GetIdlePlayers().size(), 10u);
}

TEST_F(SoundManagerTest, AMissingOrUnreadableClipWritesADebugLineAndPlaysNothing) {
    assets.Write("Assets/Game/GameRes/Audios/not_a_sound.wav", "hello");
    TestSupport::LogCapture log;
    bool called = false;
    for (const char* path : {"Assets/Game/GameRes/Audios/missing.wav", "Assets/Game/GameRes/Audios/not_a_sound.wav"}) {
        Manager().PlaySound(path, [&called](const std::string&) { called = true; });
        EXPECT_TRUE(log.Has({"SoundManager", path})) << log.All();
    }
    // An empty path with no callback is accepted too and takes no player.
    Manager().PlaySound("", nullptr);
    Step(1);

    EXPECT_TRUE(device->voices.empty());
    EXPECT_EQ(Manager().GetIdlePlayers().size(), 10u);
    EXPECT_FALSE(called);
}

TEST_F(SoundManagerTest, WithoutAnAudioDeviceEffectsAndMusicRunTheirCourseSilently) {
    // Replaces the fake device installed by SetUp, and does so before the first use of the manager
    // in this test.
    Engine::AudioDevice::SetMain(std::make_shared<Engine::SilentAudioDevice>());
    std::vector<std::string> finished;
    SoundPlayer* player = PlayAndTake(ONE_SECOND, &finished);
    Manager().PlayBackgroundMusic(MUSIC, true, 1.0f);
    // Past the 1.05 s that the effect needs. With no voice to wait for, the player is freed on
    // time alone and its callback still runs.
    Step(1.1);

    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, std::vector<std::string>{ONE_SECOND});
    EXPECT_EQ(Manager().GetIdlePlayers().size(), 10u);
    // The music started above does not count as current, because the silent device has no voice
    // playing it.
    EXPECT_FALSE(Manager().IsSameBackgroundMusic(MUSIC));
}

}  // namespace
}  // namespace AudioTests
