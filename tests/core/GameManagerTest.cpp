/*
 * Plays whole games of four boards through the fixture and checks what the game object, rows,
 * keys, saved games and player record hold afterwards. A typical test starts a daily or practice
 * game, submits answers or misses, steps past the second after which the result window opens, and
 * reads the state. Reads before that time step show what the end of a game does at once, reads
 * after it what the window adds. Later tests stop the program at a chosen instant and restart it
 * over its saved data, to pin that a finished game is counted exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "app/ConstDefine.h"
#include "app/GameEvents.h"

namespace GameTests {
namespace {

class GameManagerTest : public GameFixture {};

// ANSWERS is matched by position, so the right words on the wrong boards would fail as well. Other
// daily tests lean on this order when they submit the boards' words one after another.
TEST_F(GameManagerTest, DailyWordsFollowTheDate) {
    StartDaily();
    for (size_t i = 0; i < ANSWERS.size(); ++i) EXPECT_EQ(Game().GetWord(OrvaneGame::BOARD_ORDER[i]), ANSWERS[i]);
}

// The four words show up twice with different separators: commas in the answer string, spaces in
// the log line. Both are rebuilt here from GetWord, so the test holds for whatever words are
// drawn.
TEST_F(GameManagerTest, NewGamePlacesTheFourWordsInBoardOrder) {
    TestSupport::LogCapture log;
    StartPractice();
    std::string joined;
    std::string spaced;
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        // The empty check is evaluated before the append takes effect, so the first word gets no
        // comma. The literal can stand on the left of the plus because GetWord yields a
        // std::string.
        joined += (joined.empty() ? "" : ",") + Game().GetWord(wordPos);
        spaced += (spaced.empty() ? "" : " ") + Game().GetWord(wordPos);
    }
    EXPECT_EQ(Game().GetAnwsers(), joined);
    EXPECT_TRUE(log.Has({"当前词:" + spaced}));
    EXPECT_EQ(player->GetLastGuessedWords().size(), 4u);
    EXPECT_EQ(player->GetNewGameCount(), 1);
    EXPECT_TRUE(Game().GetTyping());
    EXPECT_TRUE(Row(WordPos::LeftTop, 0)->IsUpdateOn());
}

// ---- Guesses and boards ----

TEST_F(GameManagerTest, AnAcceptedGuessIsDrawnOnTheRowsAndKeysFromTheGame) {
    StartDaily();
    Submit("BABES");
    const OrvaneGame::Puzzle& puzzle = Game().GetPuzzle();
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        // Row 0 on screen is compared with row 0 of the puzzle, so the drawing is checked against
        // the game's own data and not against a second copy of the rules.
        EXPECT_EQ(Row(wordPos, 0)->GetCurWord(), puzzle.GetBoard(wordPos).GetRows()[0].word);
        // A row that has been judged no longer updates, and the current line has moved on to row 1
        // on all four boards.
        EXPECT_TRUE(Row(wordPos, 0)->GetStopUpdate());
        EXPECT_EQ(Game().GetCurLine(wordPos), Row(wordPos, 1));
        for (char letter : std::string("BAES"))
            EXPECT_EQ(keys[std::string(1, letter)]->GetState(wordPos), puzzle.GetBoard(wordPos).GetLetterState(letter));
    }
    // BABES against ABBEY has its first B out of place and its third letter B in place. The key
    // must end at 2, the state of the placed B, and the misplaced one must not pull it down.
    EXPECT_EQ(keys["B"]->GetState(BoardOf("ABBEY")), 2);
    EXPECT_EQ(Game().GetSaveGameBoards(), puzzle.GetSaveBoards());
}

// The rules must work with nothing to draw on: after the reset there are no rows or keys, so
// guesses go straight to EnterGuess, board by board, instead of through typing. Leaving out the
// reset would turn this into an ordinary game on the screen.
TEST_F(GameManagerTest, WithoutAScreenTheGameIsStillLostAfterNineRowsAndItsWindowOpens) {
    Game().ResetForTests();  // no rows, no keyboard
    Game().SetGameType(GameType::Normal);
    StartPractice();
    for (int i = 0; i < ROWS; ++i) {
        for (WordPos wordPos : OrvaneGame::BOARD_ORDER) Game().EnterGuess(wordPos, MISSES[i]);
        // The loss is reported only once, so IsGameLose is asked a single time per round, after
        // all four boards have the guess. It is false for i = 0 to 7 and true for i = 8, the ninth
        // row.
        EXPECT_EQ(Game().IsGameLose(), i == ROWS - 1) << "guess " << i + 1;
    }
    EXPECT_EQ(Game().GetGameState(), GameState::Lose);
    Step(1.1);
    EXPECT_TRUE(IsOpen(Orvane::UI::GameLoseView::UI_CLASS_NAME));
}

// Five misses and four answers make nine guesses, so the last board is solved on row index 8, the
// last one there is. A win on that row must take precedence over running out of rows.
TEST_F(GameManagerTest, FourthBoardSolvedOnItsNinthRowWinsAndCountsAtOnce) {
    player->SetCurrentStreak(2);
    StartPractice();
    SolveAllAfter(5);
    // A solved board's index stays on the row that solved it, so 8 here means the ninth row. An
    // unsolved board would have moved on to 9, as the next test shows.
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::RightBottom), 8);
    EXPECT_EQ(Game().GetGameState(), GameState::Win);
    EXPECT_FALSE(Game().GetTyping());
    EXPECT_FALSE(Game().IsGameLose());
    EXPECT_EQ(player->GetTotalWinGameInEveryMode(), 1);
    EXPECT_EQ(player->GetTotalPlayedRound(), 1);
    EXPECT_EQ(player->GetWinRound(), 1);
    EXPECT_EQ(player->GetEventOpenWinCount(), 1);
    EXPECT_EQ(player->GetCurrentStreak(), 3);
    EXPECT_EQ(player->GetPlayedRoundEN5(), 1);
    // The slot is the number of guesses the whole game took, 5 + 4 = 9, and it is kept apart by
    // mode.
    EXPECT_EQ(player->GetGuessWinRound(9, GameMode::Practice), 1);
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 0);

    // The two steps stand on either side of the one-second delay: 0.9 seconds is too early, 1.1 is
    // past it. The counts above are read before any of this, which proves that they do not wait
    // for the window.
    Step(0.9);
    EXPECT_FALSE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME));
    Step(0.2);
    EXPECT_TRUE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME)) << "the result opens one second after the win";
    EXPECT_EQ(player->GetWinRound(), 1) << "counted once";
}

TEST_F(GameManagerTest, ABoardUnsolvedAfterItsNinthRowLosesThoughTheOthersAreSolved) {
    StartPractice();
    for (WordPos wordPos : {WordPos::LeftTop, WordPos::RightTop, WordPos::LeftBottom})
        Submit(Game().GetWord(wordPos));
    // Three answers and five misses are eight guesses, so one row is left and the game must still
    // run. The sixth miss fills the ninth row and loses.
    for (int i = 0; i < 5; ++i) Submit(MISSES[i]);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    Submit(MISSES[5]);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::RightBottom), 9);
    EXPECT_EQ(Game().GetGameState(), GameState::Lose);
    EXPECT_FALSE(Game().IsGameLose()) << "the loss is reported once";
    // Typing is still on right after the loss and goes off by the time the window is open, unlike
    // a win, which turns it off at once.
    EXPECT_TRUE(Game().GetTyping());
    Step(1.1);
    EXPECT_TRUE(IsOpen(Orvane::UI::GameLoseView::UI_CLASS_NAME));
    EXPECT_FALSE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME));
    EXPECT_FALSE(Game().GetTyping());
    EXPECT_EQ(player->GetTotalPlayedRound(), 0) << "a practice loss counts when the player gives up";
}

// One game that is lost, revived and then won must show up as one round and one win. The streak
// goes from 4 to 5, so the loss in between must leave no trace in the record.
TEST_F(GameManagerTest, PracticeLossReviveAndWinCountOneGameAndOneWin) {
    player->SetCurrentStreak(4);
    StartPractice();
    for (WordPos wordPos : {WordPos::LeftTop, WordPos::RightTop, WordPos::LeftBottom})
        Submit(Game().GetWord(wordPos));
    for (int i = 0; i < 6; ++i) Submit(MISSES[i]);
    ASSERT_EQ(Game().GetGameState(), GameState::Lose);
    Step(1.1);
    EXPECT_FALSE(Game().GetTyping());

    ASSERT_TRUE(IsOpen(Orvane::UI::GameLoseView::UI_CLASS_NAME));

    Game().GameRevive();
    SettleAnimations();
    EXPECT_FALSE(IsOpen(Orvane::UI::GameLoseView::UI_CLASS_NAME));
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_TRUE(Game().GetTyping());
    // The unsolved board had run to index 9; the revive frees its last row, so play goes on at
    // index 8. The first board was solved by the first guess and stays at 0.
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::RightBottom), 8);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0) << "solved boards keep their rows";

    Submit(Game().GetWord(WordPos::RightBottom));
    EXPECT_EQ(Game().GetGameState(), GameState::Win);
    // Three answers, six misses and the final answer make ten guesses. The count per board keeps
    // the true number, while the statistics below file the win under 9.
    EXPECT_EQ(Game().GetGuessCount(WordPos::RightBottom), 10) << "guess counts go on after a revive";
    EXPECT_EQ(player->GetTotalPlayedRound(), 1);
    EXPECT_EQ(player->GetWinRound(), 1);
    EXPECT_EQ(player->GetCurrentStreak(), 5);
    EXPECT_EQ(player->GetGuessWinRound(9, GameMode::Practice), 1) << "more than nine guesses count as nine";
}

// Nine guesses fill the board: BRAIN, CLOUD and seven times FIGHT. After the revive BRAIN is gone,
// CLOUD is in row 0, FIGHT in rows 1 to 7, and row 8 is empty and open. Repeating a word is
// accepted as a guess, which this test relies on.
TEST_F(GameManagerTest, ReviveMovesEveryGuessOfAnUnsolvedBoardUpOneRow) {
    StartPractice();
    Submit("BRAIN");
    Submit("CLOUD");
    for (int i = 0; i < 7; ++i) Submit("FIGHT");
    ASSERT_EQ(Game().GetGameState(), GameState::Lose);
    Step(1.1);
    Game().GameRevive();
    SettleAnimations();

    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        Line* first = Row(wordPos, 0);
        // The freed row must be clean in every respect: no word, no letters, updates on and not
        // stopped. A leftover stop from its earlier guess would block the typing tried at the end.
        Line* last = Row(wordPos, ROWS - 1);
        EXPECT_EQ(first->GetCurWord(), "CLOUD");
        EXPECT_EQ(first->letterSpots[0]->GetText(), "C");
        EXPECT_EQ(Row(wordPos, 1)->GetCurWord(), "FIGHT");
        EXPECT_EQ(last->GetCurWord(), "");
        EXPECT_EQ(last->letterSpots[0]->GetText(), "");
        EXPECT_TRUE(last->IsUpdateOn());
        EXPECT_FALSE(last->GetStopUpdate());
        EXPECT_EQ(Game().GetCurLine(wordPos), last);
    }
    Type("GH");
    EXPECT_EQ(Row(WordPos::LeftTop, ROWS - 1)->letterSpots[1]->GetText(), "H") << "the last row takes typing again";
}

// A daily loss differs from a practice loss in two ways: it offers no revive, and it is counted as
// soon as its result opens, without the player giving up. The streak is therefore still 3 before
// the time step and 0 after it.
TEST_F(GameManagerTest, DailyLossOpensTheDailyResultAndResetsTheDailyStreakAtOnce) {
    player->SetCurrentDailyGameStreak(3);
    StartDaily();
    LoseWithMisses();
    ASSERT_EQ(Game().GetGameState(), GameState::Lose);
    EXPECT_EQ(player->GetCurrentDailyGameStreak(), 3) << "counted when the result opens";
    // The key refresh that ends the guess releases the loss's lock at once.
    EXPECT_EQ(ui->GetLockTouchRefCount(), 0);
    Step(1.1);
    EXPECT_EQ(player->GetCurrentDailyGameStreak(), 0);
    // Resetting the current streak must not touch the best one, which keeps the 3.
    EXPECT_EQ(player->GetMaxDailyGameStreak(), 3);
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 1);
    EXPECT_EQ(player->GetTotalPlayedRound(), 0);
    EXPECT_TRUE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME)) << "the daily result, not the revive window";
    EXPECT_FALSE(IsOpen(Orvane::UI::GameLoseView::UI_CLASS_NAME));
    EXPECT_FALSE(Game().GetTyping());
    EXPECT_LE(ui->GetLockTouchRefCount(), 0);
}

TEST_F(GameManagerTest, DailyWinCountsInTheDailyStatistics) {
    StartDaily();
    // One miss and four answers make five guesses, so the win is filed under 5 in the daily
    // statistics. The practice round count must stay 0, while the total over both modes rises.
    SolveAllAfter(1);
    EXPECT_EQ(Game().GetGameState(), GameState::Win);
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 1);
    EXPECT_EQ(player->GetWinDailyGameRound(), 1);
    EXPECT_EQ(player->GetCurrentDailyGameStreak(), 1);
    EXPECT_EQ(player->GetGuessWinRound(5, GameMode::Daily), 1);
    EXPECT_EQ(player->GetTotalPlayedRound(), 0);
    EXPECT_EQ(player->GetTotalWinGameInEveryMode(), 1);
}

TEST_F(GameManagerTest, GiveUpCountsThePracticeLoss) {
    player->SetCurrentStreak(2);
    StartPractice();
    LoseWithMisses();
    Step(1.1);
    // Stands for the player giving up in the lose window. Without this call the practice loss
    // stays uncounted, because a revive could still turn the game into a win.
    Game().GameLoseStatisticsSave();
    EXPECT_EQ(player->GetTotalPlayedRound(), 1);
    EXPECT_EQ(player->GetCurrentStreak(), 0);
    EXPECT_EQ(player->GetMaxStreak(), 2);
}

// ---- Saving and restoring ----

class GameWriteTest : public GameFixture, public ::testing::WithParamInterface<GameMode> {};

// Counts file writes, not contents: a guess costs one write of the saved games and none of the
// player record, and only the winning guess adds one write of the record. An extra save slipped
// into the guess path fails here.
TEST_P(GameWriteTest, AGuessWritesTheSavedGamesOnceAndAWinAlsoThePlayerRecordOnce) {
    using Engine::SaveStore;
    const GameMode mode = GetParam();
    // Writes of the saved games and of the player record since the store opened.
    const auto writes = [] {
        return std::pair{SaveStore::GetWriteCount(OrvaneGame::SaveManager::SAVE_SETTING_FILE),
                         SaveStore::GetWriteCount(SaveStore::DEFAULT_FILE)};
    };
    // Returns the difference in both counters around one submitted word, first the saved games,
    // then the player record. Writes made while the game was starting are thus left out.
    const auto submitCosts = [&](const std::string& word) {
        const auto before = writes();
        Submit(word);
        return std::pair{writes().first - before.first, writes().second - before.second};
    };
    mode == GameMode::Daily ? StartDaily() : StartPractice();
    // The first daily guess stamps the day in the same write.
    EXPECT_EQ(submitCosts("FIGHT"), std::pair(1, 0));
    for (WordPos wordPos : {WordPos::LeftTop, WordPos::RightTop, WordPos::LeftBottom})
        EXPECT_EQ(submitCosts(Game().GetWord(wordPos)), std::pair(1, 0));
    EXPECT_EQ(submitCosts(Game().GetWord(WordPos::RightBottom)), std::pair(1, 1));
    ASSERT_EQ(Game().GetGameState(), GameState::Win);
    const auto beforeWindow = writes();
    Step(1.1);
    ASSERT_TRUE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME));
    // The practice result window clears the finished game's save.
    EXPECT_EQ(writes().first - beforeWindow.first, mode == GameMode::Practice ? 1 : 0);
    EXPECT_EQ(writes().second, beforeWindow.second);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameWriteTest, ::testing::Values(GameMode::Daily, GameMode::Practice));

// The save is written for accepted guesses only, and the guess that loses a practice game is not
// saved. After nine guesses the save therefore holds eight, with a guess count of 8 on each board.
TEST_F(GameManagerTest, EachAcceptedPracticeGuessIsSavedAndTheLostGameKeepsTheSaveBeforeTheLosingGuess) {
    auto& saves = OrvaneGame::SaveManager::Instance();
    StartPractice();
    Submit("FIGHT");
    ASSERT_TRUE(saves.IsPracticeDataValid());
    for (const auto& board : saves.GetPracticeWordPosDataList())
        EXPECT_EQ(board.hasGuessedWords, std::vector<std::string>{"FIGHT"});

    Submit("XXXXX");  // refused: not in the word list
    Tap("Backspace");
    EXPECT_EQ(saves.GetPracticeWordPosDataList()[0].hasGuessedWords.size(), 1u);

    for (int i = 1; i < ROWS; ++i) {
        // Clears what is left in the row before the next word. On the first pass these are the
        // four letters left of the refused word after one Backspace; a fifth tap on an emptied row
        // must do no harm.
        for (int k = 0; k < 5; ++k) Tap("Backspace");
        Submit(MISSES[i]);
    }
    ASSERT_EQ(Game().GetGameState(), GameState::Lose);
    for (const auto& board : saves.GetPracticeWordPosDataList()) {
        EXPECT_EQ(board.hasGuessedWords.size(), 8u);
        EXPECT_EQ(board.guessCount, 8);
    }
    EXPECT_FALSE(saves.IsDailyDataValid());
}

// The stamp is 0 until the first guess, so merely opening the daily puzzle does not mark the day.
// The second guess, ten seconds later, must leave the stamp as it is and only add a word to the
// save.
TEST_F(GameManagerTest, DailyGuessesAreSavedAndTheFirstOneStampsTheDay) {
    auto& saves = OrvaneGame::SaveManager::Instance();
    StartDaily();
    EXPECT_EQ(saves.GetDCGameDataTimeStamp(), 0);
    const size_t modeButtonsBefore = notifications->Count("update.mode.btn");
    Submit("FIGHT");
    const int64_t stamp = saves.GetDCGameDataTimeStamp();
    EXPECT_NEAR(static_cast<double>(stamp), START_TIME, 5);
    // The mode button is told once when the day is stamped; the count is compared with the one
    // taken before the guess because starting the game may already have sent some.
    EXPECT_EQ(notifications->Count("update.mode.btn"), modeButtonsBefore + 1);
    EXPECT_TRUE(saves.IsDailyDataValid());
    EXPECT_FALSE(saves.IsPracticeDataValid());

    Step(10);
    Submit("GHOST");
    EXPECT_EQ(saves.GetDCGameDataTimeStamp(), stamp);
    EXPECT_EQ(saves.GetDailyWordPosDataList()[0].hasGuessedWords.size(), 2u);
}

// Plays one miss and one solved board, notes the answers and key states, then rebuilds everything
// from the data folder and compares. The notes are copies, taken before the reset wipes the
// objects they came from.
TEST_F(GameManagerTest, ReloadRestoresRowsResultsAndKeyStates) {
    StartPractice();
    const WordPos solved = WordPos::LeftBottom;
    const std::string solvedWord = Game().GetWord(solved);
    Submit("FIGHT");
    Submit(solvedWord);
    const std::string answers = Game().GetAnwsers();
    std::map<std::string, std::map<WordPos, int>> keyStates;
    for (const auto& [name, key] : keys) keyStates[name] = key->GetStateDict();

    // A new start over the same data folder.
    Engine::SaveStore::Close();
    ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
    // The save manager is reset and read in again from the reopened store before the game starts.
    // Skipping this would let the old objects in memory pass for restored data.
    OrvaneGame::SaveManager::Instance().ResetForTests();
    OrvaneGame::SaveManager::Instance().Init();
    Game().ResetForTests();
    HandOverToGame();
    Game().StartGame();
    Frame();

    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_EQ(Game().GetGameType(), GameType::Normal);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(Game().GetAnwsers(), answers);
    EXPECT_EQ(Game().GetWordResult(solved), 0);
    // After a reload a solved board's index equals its number of saved guesses, here 2. In live
    // play it would have stayed on the solving row, index 1.
    EXPECT_EQ(Game().GetCurLineIndex(solved), 2);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 2);
    EXPECT_EQ(Game().GetGuessCount(WordPos::LeftTop), 2);
    EXPECT_EQ(Row(solved, 1)->GetCurWord(), solvedWord) << "a solved board's rows are restored too";
    EXPECT_EQ(Row(solved, 1)->letterSquares[0]->GetColor(), Brickfold::Scripts::ConstDefine::IN_WORD_RIGHT_POS);
    EXPECT_EQ(Row(WordPos::LeftTop, 0)->letterSpots[4]->GetText(), "T");
    EXPECT_TRUE(Row(WordPos::LeftTop, 0)->GetStopUpdate());
    EXPECT_TRUE(Row(WordPos::LeftTop, 2)->IsUpdateOn());
    EXPECT_FALSE(Row(solved, 2)->IsUpdateOn()) << "a solved board gets no current row";
    for (const auto& [name, key] : keys) EXPECT_EQ(key->GetStateDict(), keyStates[name]) << name;
    EXPECT_TRUE(keys["F"]->IsAllWrong());
}

// One blank answer among four otherwise usable boards must drop the whole save. The save still
// counts as valid, so it is the start of the game that has to notice the blank. The other boards'
// FIGHT must not reappear either.
TEST_F(GameManagerTest, ASavedBoardWithoutAnswerStartsANewGame) {
    std::vector<OrvaneGame::WordPosData> boards;
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER)
        boards.emplace_back(wordPos, wordPos == WordPos::LeftBottom ? "" : "CRANE", 1,
                            std::vector<std::string>{"FIGHT"}, 1, true);
    OrvaneGame::SaveManager::Instance().Save(GameMode::Practice, boards);
    ASSERT_TRUE(OrvaneGame::SaveManager::Instance().IsPracticeDataValid());
    Game().StartGame();
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0);
    EXPECT_EQ(Row(WordPos::LeftTop, 0)->GetCurWord(), "");
    EXPECT_EQ(player->GetNewGameCount(), 1);
}

TEST_F(GameManagerTest, ReloadingWithoutASaveStartsANewGame) {
    Game().SetGameMode(GameMode::Practice);
    Game().ReloadSaveGame();
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(Game().GetRandWordDict().size(), 4u);
}

TEST_F(GameManagerTest, MissingAnswerListsLeaveTheGameInInitWithAClearError) {
    // The steps depend on each other: the file goes first, then the cached text, and only then is
    // the list read again. With the cache left in place the old words could still be found.
    std::filesystem::remove(assets.FileOf("Assets/Resources/Level1WordLibEN5.txt"));
    Engine::AssetStore::Main().ClearCache();
    OrvaneGame::WordManager::Instance().ReloadWordList();
    TestSupport::LogCapture log;
    Game().SetGameMode(GameMode::Practice);
    Game().StartNewGame();
    EXPECT_EQ(Game().GetGameState(), GameState::Init);
    EXPECT_EQ(Game().GetAnwsers(), "");
    EXPECT_TRUE(log.Has({"StartNewGame", "no game started"}));
    EXPECT_EQ(player->GetNewGameCount(), 0);
}

// Each event goes through the event manager to the game's handler. Starting a new game sends no
// skip-button update, while the start event sends one update each for the skip and mode buttons.
TEST_F(GameManagerTest, StartGameEventsAreHeardAfterInit) {
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartNewGame{});
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(notifications->Count("update.skip.btn"), 0u);
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartGame{});
    EXPECT_EQ(Game().GetGameType(), GameType::Normal);
    EXPECT_EQ(notifications->Count("update.skip.btn"), 1u);
    EXPECT_EQ(notifications->Count("update.mode.btn"), 1u);
}

TEST_F(GameManagerTest, ChangingToTheCurrentModeOnlyRefreshesSkip) {
    StartPractice();
    const std::string answers = Game().GetAnwsers();
    Game().ChangeGameMode(GameMode::Practice);
    EXPECT_EQ(Game().GetAnwsers(), answers);
    EXPECT_EQ(notifications->Count("update.skip.btn"), 1u);
}

// Each mode has its own save, so a guess in the daily game must not overwrite the practice one.
// Going back restores the practice answers, the FIGHT in row 0 and typing.
TEST_F(GameManagerTest, ChangingModeKeepsEachModesGame) {
    StartPractice();
    Submit("FIGHT");
    const std::string practiceAnswers = Game().GetAnwsers();
    Game().ChangeGameMode(GameMode::Daily);
    EXPECT_EQ(Game().GetGameMode(), GameMode::Daily);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0);
    Submit("GHOST");
    Game().ChangeGameMode(GameMode::Practice);
    EXPECT_EQ(Game().GetAnwsers(), practiceAnswers);
    EXPECT_EQ(Row(WordPos::LeftTop, 0)->GetCurWord(), "FIGHT");
    EXPECT_TRUE(Game().GetTyping());
}

// Coming back to a daily puzzle that is already solved must not reopen play. The game asks for the
// statistics window instead, which the log line shows.
TEST_F(GameManagerTest, TheFinishedDailyPuzzleStopsTypingWhenChosenAgain) {
    TestSupport::LogCapture log;
    StartDaily();
    SolveAllAfter(0);
    Step(1.1);
    Game().ChangeGameMode(GameMode::Practice);
    Game().ChangeGameMode(GameMode::Daily);
    EXPECT_FALSE(Game().GetTyping());
    EXPECT_TRUE(log.Has({"Orvane.UI.GameStatisticsView has no window template yet"})) << log.All();
}

// ---- A stop at any instant of a game's end ----

TEST_F(GameManagerTest, ADailyLossStoppedBeforeItsWindowIsCountedOnceAtTheNextStartAndShown) {
    player->SetCurrentDailyGameStreak(3);
    StartDaily();
    LoseWithMisses();
    // Half a second is before the window opens, and a daily loss is counted only then. The stop
    // therefore leaves a saved loss that is missing from the record, and the next start has to
    // make up for it.
    Step(0.5);
    KillAndRestart();
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 1);
    EXPECT_EQ(player->GetCurrentDailyGameStreak(), 0) << "the streak does not survive the loss";
    EXPECT_EQ(Game().GetGameMode(), GameMode::Daily);
    EXPECT_EQ(Game().GetGameState(), GameState::Lose);
    EXPECT_TRUE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME)) << "the daily result, not a dead board";
    EXPECT_FALSE(Game().GetTyping());

    KillAndRestart();
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 1) << "counted once";
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice) << "today's puzzle is finished";
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
}

TEST_F(GameManagerTest, ADailyLossStoppedBeforeItsWindowIsCountedWhenTheNextStartIsTheNextDay) {
    StartDaily();
    LoseWithMisses();
    // One day is 24 * 3600 = 86400 seconds. The start must count the loss before it clears the old
    // save, or the round would be lost from the statistics.
    KillAndRestart(START_TIME + 24 * 3600);
    EXPECT_EQ(player->GetTotalPlayedDailyGameRound(), 1);
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_FALSE(OrvaneGame::SaveManager::Instance().IsDailyDataValid()) << "yesterday's save is cleared";
}

// A practice win is already in the record when the stop comes, so the restart must recognise the
// saved game as counted: still one round, one win, filed under 1 + 4 = 5 guesses.
TEST_F(GameManagerTest, APracticeWinStoppedBeforeItsWindowIsCountedOnceAndTheNextStartIsANewGame) {
    StartPractice();
    SolveAllAfter(1);
    ASSERT_EQ(player->GetWinRound(), 1);
    KillAndRestart();
    EXPECT_EQ(player->GetTotalPlayedRound(), 1);
    EXPECT_EQ(player->GetWinRound(), 1);
    EXPECT_EQ(player->GetGuessWinRound(5, GameMode::Practice), 1);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_TRUE(Game().GetTyping());
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0) << "a new game, not the solved boards";
    Submit(MISSES[0]);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 1) << "it takes guesses";
}

// Stopped between the finished game's save and its count: the next start
// counts it and opens its result window.
class StoppedBeforeTheCountTest : public GameFixture, public ::testing::WithParamInterface<GameMode> {};

TEST_P(StoppedBeforeTheCountTest, AWonGameSavedButNotCountedIsCountedAtTheNextStartAndShown) {
    const GameMode mode = GetParam();
    const auto wins = [this, mode] {
        return mode == GameMode::Daily ? player->GetWinDailyGameRound() : player->GetWinRound();
    };
    const char* key = Brickfold::Scripts::Proxies::UserProxy::USER_DATA_SAVE_KEY;
    mode == GameMode::Daily ? StartDaily() : StartPractice();
    Submit(MISSES[0]);
    // Taken after the miss and before the winning guesses, so the copy belongs to this very game
    // but knows nothing of its win.
    const auto recordBeforeTheWin = Engine::SaveStore::Get(Engine::SaveStore::DEFAULT_FILE, key);
    ASSERT_TRUE(recordBeforeTheWin.has_value());
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) Submit(Game().GetWord(wordPos));
    ASSERT_EQ(Game().GetGameState(), GameState::Win);
    // Putting the older record back leaves the files as a stop between the two writes would: the
    // saved game is finished, the record lacks the win. The restart then has to count it, under 1
    // + 4 = 5 guesses.
    Engine::SaveStore::Set(Engine::SaveStore::DEFAULT_FILE, key, *recordBeforeTheWin);

    KillAndRestart();
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(player->GetGuessWinRound(5, mode), 1);
    EXPECT_EQ(Game().GetGameMode(), mode);
    EXPECT_EQ(Game().GetGameState(), GameState::Win);
    EXPECT_TRUE(IsOpen(Orvane::UI::GameWinView::UI_CLASS_NAME)) << "its result, not a dead board";
    EXPECT_FALSE(Game().GetTyping());

    KillAndRestart();
    EXPECT_EQ(wins(), 1) << "counted once";
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
}

// The name function ends the test names in Practice or Daily instead of an index, so a failure
// tells which mode it was.
INSTANTIATE_TEST_SUITE_P(Modes, StoppedBeforeTheCountTest, ::testing::Values(GameMode::Practice, GameMode::Daily),
                         [](const auto& info) { return info.param == GameMode::Daily ? "Daily" : "Practice"; });

TEST_F(GameManagerTest, AGivenUpPracticeGameStoppedBeforeItsSaveIsClearedIsNotPlayedOn) {
    StartPractice();
    LoseWithMisses();
    Step(1.1);
    // The give-up counts the loss; the stop comes before it clears the save.
    Game().GameLoseStatisticsSave();
    KillAndRestart();
    EXPECT_EQ(player->GetTotalPlayedRound(), 1);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0) << "a new game";
}

// The loss is counted but its save is still there, which the assertion makes sure of. Switching
// away and back goes through the mode change and not through a start, and that path must also
// refuse the counted game.
TEST_F(GameManagerTest, ACountedPracticeGameIsNotResumedByThePracticeButtonEither) {
    StartPractice();
    LoseWithMisses();
    Step(1.1);
    Game().GameLoseStatisticsSave();
    ASSERT_TRUE(OrvaneGame::SaveManager::Instance().IsPracticeDataValid());
    Game().ChangeGameMode(GameMode::Daily);
    Game().ChangeGameMode(GameMode::Practice);
    EXPECT_EQ(player->GetTotalPlayedRound(), 1);
    EXPECT_EQ(Game().GetGameState(), GameState::Running);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0) << "a new game";
}

// The puzzle belongs to the day it was opened, not to the day of its first guess. It is opened 30
// seconds before midnight and played 30 seconds after it; the win counts, yet at 08:00 the new
// day's puzzle must still be unplayed.
TEST_F(GameManagerTest, ADailyPuzzleOpenedBeforeMidnightAndFirstPlayedAfterItIsYesterdays) {
    constexpr double midnight = 1710547200;  // 2024-03-16 00:00 UTC
    Engine::Clock::SetNow(midnight - 30);
    StartDaily();
    const std::string yesterdays = Game().GetAnwsers();
    Engine::Clock::SetNow(midnight + 30);
    Submit(MISSES[0]);
    // The puzzle begun can be finished after midnight.
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) Submit(Game().GetWord(wordPos));
    EXPECT_EQ(player->GetWinDailyGameRound(), 1);

    KillAndRestart(midnight + 8 * 3600);
    EXPECT_EQ(Game().GetGameMode(), GameMode::Practice);
    EXPECT_FALSE(OrvaneGame::SaveManager::Instance().HasPlayedTodayDailyGame()) << "today's puzzle is not begun";
    Game().ChangeGameMode(GameMode::Daily);
    EXPECT_TRUE(Game().GetTyping()) << "today's own puzzle can be played";
    std::string todays;
    // Joined with commas to match the form of GetAnwsers. The check that the two days' words
    // differ keeps the comparison from passing on yesterday's puzzle.
    for (const std::string& word : OrvaneGame::WordManager::Instance().GetDaily4WordList())
        todays += (todays.empty() ? "" : ",") + word;
    EXPECT_EQ(Game().GetAnwsers(), todays);
    EXPECT_NE(todays, yesterdays);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0);
}

}  // namespace
}  // namespace GameTests
