/*
 * Drives the application's pause, resume and quit events and observes what they do to the stored
 * games, the reminders and the singletons. A test first stores a daily and a practice game, then
 * sets the type, mode and state of the current game, fires the event and asks which saves are
 * still valid. The saves and the game state live in shared singletons, so they must be set up
 * before each event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "app/WordPosData.h"
#include "engine/Application.h"
#include "player/UserProxy.h"
#include "services/NativeManager.h"
#include "startup/InitProxyCommand.h"
#include "support/FakeNotificationService.h"

namespace StartupTest {
namespace {

using OrvaneGame::GameManager;
using OrvaneGame::GameMode;
using OrvaneGame::GameState;
using OrvaneGame::GameType;
using OrvaneGame::SaveManager;
using OrvaneGame::WordPos;
using OrvaneGame::WordPosData;

// Saves one game of each mode (each board one guess in) and puts the game
// in the given type, mode and state, with the lifecycle handlers bound.
class LifecycleTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The tests here do not run the full startup, so SetUp does the parts they need: the
        // controller first, then the notification for the proxies, then the save manager.
        Brickfold::Scripts::GameFacadeController::InitializeController();
        Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::InitProxyCommand::NAME);
        SaveManager::Instance().Init();
    }

    static std::vector<WordPosData> Boards() {
        std::vector<WordPosData> boards;
        const char* answers[] = {"ALERT", "BREAK", "HOTEL", "UNDER"};
        // The counter pairs answers with positions in list order: ALERT goes to LeftTop, UNDER to
        // RightBottom.
        int i = 0;
        for (WordPos pos : {WordPos::LeftTop, WordPos::RightTop, WordPos::LeftBottom, WordPos::RightBottom})
            boards.emplace_back(pos, answers[i++], 1, std::vector<std::string>{"CRANE"}, 1, true);
        return boards;
    }

    static void SaveBoth() {
        SaveManager::Instance().Save(GameMode::Daily, Boards());
        // A daily save also depends on its day, so its time stamp is stored with it; this is what
        // the test with the moved clock relies on.
        SaveManager::Instance().SaveDailyGameTimeStamp();
        SaveManager::Instance().Save(GameMode::Practice, Boards());
        // Both saves must be valid beforehand, or a later false would not show that the event
        // removed anything.
        ASSERT_TRUE(SaveManager::Instance().IsDataValid(GameMode::Daily));
        ASSERT_TRUE(SaveManager::Instance().IsDataValid(GameMode::Practice));
    }

    static void Play(GameType type, GameMode mode, GameState state) {
        GameManager& game = GameManager::Instance();
        game.SetGameType(type);
        game.SetGameMode(mode);
        game.SetGameState(state);
    }

    // Whether each save survives (daily, practice) after the action.
    template <typename Action>
    static std::pair<bool, bool> SavesAfter(Action&& action) {
        // The action runs to its end before either save is looked at; the pair is daily first,
        // practice second.
        action();
        return {SaveManager::Instance().IsDataValid(GameMode::Daily),
                SaveManager::Instance().IsDataValid(GameMode::Practice)};
    }
};

TEST_F(LifecycleTest, PauseClearsOnlyFinishedPracticeGames) {
    struct Case {
        GameType type;
        GameState state;
        bool practiceKept;
    };
    for (const Case& c : {Case{GameType::Normal, GameState::Win, false}, Case{GameType::Normal, GameState::Lose, false},
                          Case{GameType::Normal, GameState::Running, true}, Case{GameType::Event, GameState::Win, true}}) {
        // The saves are written anew in each round because a finished practice game loses its save
        // in the round before.
        SaveBoth();
        Play(c.type, GameMode::Practice, c.state);
        const auto [daily, practice] = SavesAfter([] {
            Engine::Application::Main().Pause();
            // Resuming lets the next round start with an application that is running, so its Pause
            // is a real change.
            Engine::Application::Main().Resume();
        });
        EXPECT_EQ(practice, c.practiceKept) << static_cast<int>(c.type) << "/" << static_cast<int>(c.state);
        EXPECT_TRUE(daily) << "a practice pause leaves the daily save";
    }
}

TEST_F(LifecycleTest, PauseInADailyGameDropsItsSaveOnlyOnceItsDayIsOver) {
    SaveBoth();
    Play(GameType::Normal, GameMode::Daily, GameState::Win);
    EXPECT_EQ(SavesAfter([] { Engine::Application::Main().Pause(); }), std::make_pair(true, true))
        << "a finished daily game of today stays";
    Engine::Application::Main().Resume();

    // The save was stamped on 15 March, so moving the clock 24 hours on makes it yesterday's game.
    // The game state is still Win, so only the day differs from the first pause.
    Engine::Clock::SetNow(MARCH_15_10AM_UTC + 24 * 3600);
    EXPECT_EQ(SavesAfter([] { Engine::Application::Main().Pause(); }), std::make_pair(false, true));
}

TEST_F(LifecycleTest, QuitKeepsARunningGameClearsAFinishedOneAndEndsTheSingletons) {
    SaveBoth();
    Play(GameType::Normal, GameMode::Practice, GameState::Running);
    EXPECT_EQ(SavesAfter([] { Engine::Application::Main().Quit(); }), std::make_pair(true, true));
    EXPECT_TRUE(Orvane::MonoSingletonBase::IsApplicationQuitting());
    // Once the application is quitting, the singleton gives null instead of an instance, so
    // callers at that stage must expect null.
    EXPECT_EQ(Brickfold::Scripts::GameEntry::Instance(), nullptr);

    // A finished game loses its save on a first quit, as the next test shows. That both saves
    // remain here shows that the second Quit did no work.
    Play(GameType::Normal, GameMode::Practice, GameState::Win);
    EXPECT_EQ(SavesAfter([] { Engine::Application::Main().Quit(); }), std::make_pair(true, true))
        << "the quit is handled once";
}

TEST_F(LifecycleTest, QuitAfterAFinishedGameClearsItsSave) {
    SaveBoth();
    Play(GameType::Normal, GameMode::Daily, GameState::Lose);
    EXPECT_EQ(SavesAfter([] { Engine::Application::Main().Quit(); }), std::make_pair(false, true));
}

TEST_F(LifecycleTest, RemindersWaitWhileTheGameIsAwayWhenThePlayerAllowsThem) {
    using Brickfold::Scripts::Services::NativeManager;
    struct Case {
        bool popNoti;
        bool enabled;
        size_t pendingWhileAway;
    };
    // Reminders need both the player's own setting and the permission of the notification service;
    // with either one off, none are queued.
    for (const Case& c : {Case{true, true, 60}, Case{false, true, 0}, Case{true, false, 0}}) {
        auto owned = std::make_unique<TestSupport::FakeNotificationService>();
        // The reference is taken before ownership moves to the manager. It stays usable through
        // the round, because the fake is replaced only when the next round installs its own.
        TestSupport::FakeNotificationService& fake = *owned;
        NativeManager::Instance().SetNotificationService(std::move(owned));
        fake.enabled = c.enabled;
        Brickfold::Scripts::GetUserProxy()->SetPopNoti(c.popNoti);
        // Marks a share as running so that the check after Resume can see it being cleared.
        NativeManager::Instance().SetIsSharing(true);

        Engine::Application::Main().Pause();
        EXPECT_EQ(fake.pending.size(), c.pendingWhileAway) << c.popNoti << c.enabled;
        Engine::Application::Main().Resume();
        // Coming back empties the queue, so the 60 reminders of the first case are gone as well.
        EXPECT_TRUE(fake.pending.empty());
        EXPECT_FALSE(NativeManager::Instance().IsSharing()) << "coming back ends a share";
    }
}

}  // namespace
}  // namespace StartupTest
