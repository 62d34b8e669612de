/*
 * Runs the game master commands against a started game and reads the outcome from the game
 * manager, the log and the open windows. Winning must solve all four boards in both game types,
 * but the window it opens depends on the type.
 */
#include "startup/GMCommand.h"

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "app/GameTypes.h"
#include "core/GameWinView.h"

namespace StartupTest {
namespace {

using OrvaneGame::GameManager;
using OrvaneGame::WordPos;

constexpr WordPos kBoards[] = {WordPos::LeftTop, WordPos::RightTop, WordPos::LeftBottom, WordPos::RightBottom};

using GMCommandTest = StartupFixture;

TEST_F(GMCommandTest, AddItemWritesTheAnswersAsAWarning) {
    ASSERT_TRUE(StartUp());
    // Startup may write lines of its own; clearing them lets the test require exactly one line
    // from the command.
    log.Clear();
    EXPECT_TRUE(Orvane::GMCommand::Run("AddItem", 7));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Orvane::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, GameManager::Instance().GetAnwsers());
    // Run reports whether it handled the name, so a command it does not know gives false.
    EXPECT_FALSE(Orvane::GMCommand::Run("Lose", 0));
}

TEST_F(GMCommandTest, WinSolvesEveryBoardAndOpensTheWinScreen) {
    ASSERT_TRUE(StartUp());
    Orvane::GMCommand::Win(0);
    for (WordPos board : kBoards) EXPECT_EQ(GameManager::Instance().GetWordResult(board), GameManager::RESULT_SOLVED);
    EXPECT_NE(Orvane::UI::UIManager::Instance()->GetUI<Orvane::UI::GameWinView>(), nullptr);
}

TEST_F(GMCommandTest, WinInAnEventGameSavesTheLevelAndAsksForTheEventWinDialog) {
    ASSERT_TRUE(StartUp());
    // The type is set after StartUp and before Win, because Win chooses its window by the type
    // current at that moment.
    GameManager::Instance().SetGameType(OrvaneGame::GameType::Event);
    Orvane::GMCommand::Win(0);
    for (WordPos board : kBoards) EXPECT_EQ(GameManager::Instance().GetWordResult(board), GameManager::RESULT_SOLVED);
    EXPECT_EQ(Orvane::UI::UIManager::Instance()->GetUI<Orvane::UI::GameWinView>(), nullptr);
    EXPECT_NE(Orvane::UI::UIManager::Instance()->GetUI("Orvane.UI.EventGameWinView"), nullptr);
}

}  // namespace
}  // namespace StartupTest
