/*
 * Checks how the running game's boards are saved, reloaded, cleared and judged for the daily and
 * the practice mode. A fake game supplies the mode and the boards; Save keeps the whole words of
 * each board, and the validity and day queries work on what was saved. Restarts go through
 * RestartAndLoad, so later checks see what reached the disk. The day tests pin both the clock and
 * the time zone, because a daily game belongs to a local day.
 */
#include "player/SaveManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TimeTool.h"
#include "player/PlayerFixture.h"
#include "support/LogCapture.h"
#include "support/TimeZoneScope.h"

namespace PlayerTests {
namespace {

using Engine::SaveStore;
using OrvaneGame::GameMode;
using OrvaneGame::RunningGameSource;
using OrvaneGame::SaveManager;
using OrvaneGame::WordPos;
using OrvaneGame::WordPosData;

// The running game as GameManager would describe it.
class FakeGame : public RunningGameSource {
public:
    // Practice by default, so a test that sets no mode works on the practice save.
    GameMode mode = GameMode::Practice;
    std::vector<WordPosData> boards;

    GameMode GetSaveGameMode() const override { return mode; }
    std::vector<WordPosData> GetSaveGameBoards() const override { return boards; }
};

// A board of the running game: its rows as they stand, nine of them.
WordPosData Board(WordPos wordPos, std::string answer, std::vector<std::string> rows, int result = 1) {
    // Counted before the padding below: {"BRAIN", "SHINE", "CR"} is three guesses in nine rows,
    // six of them empty.
    const int guesses = static_cast<int>(rows.size());
    rows.resize(9);
    // The flag starts false, so a true one in a saved entry was set by the save itself.
    return WordPosData(wordPos, std::move(answer), guesses, std::move(rows), result, false);
}

// Four boards that each took the same guesses.
std::vector<WordPosData> FourBoards(const std::vector<std::string>& rows) {
    return {Board(WordPos::LeftTop, "CRANE", rows), Board(WordPos::RightTop, "SLATE", rows),
            Board(WordPos::LeftBottom, "BRAIN", rows), Board(WordPos::RightBottom, "CLOUD", rows)};
}

class SaveManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Comes after the base SetUp, which pins the clock and opens the store.
        Manager().SetRunningGameSource(&mGame);
    }

    // Looked up at each use rather than kept, because a restart ends one world and builds another.
    static SaveManager& Manager() { return SaveManager::Instance(); }

    // A new start over the same folder: the manager loads the file again.
    void RestartAndLoad() {
        Restart();
        // Restart alone loads nothing into the manager; Init reads the save file, and the game
        // source has to be attached again.
        Manager().Init();
        Manager().SetRunningGameSource(&mGame);
    }

    FakeGame mGame;
};

TEST_F(SaveManagerTest, AFreshFolderHasNoSaveAndNoDailyGame) {
    Manager().Init();
    EXPECT_TRUE(Manager().GetDailyWordPosDataList().empty());
    EXPECT_TRUE(Manager().GetPracticeWordPosDataList().empty());
    // 0 stands for "no daily game yet". The clock cannot be behind such a stamp, so the time error
    // below stays false too.
    EXPECT_EQ(Manager().GetDCGameDataTimeStamp(), 0);
    EXPECT_FALSE(Manager().IsDailyDataValid());
    EXPECT_FALSE(Manager().IsPracticeDataValid());
    EXPECT_FALSE(Manager().HasPlayedTodayDailyGame());
    EXPECT_FALSE(Manager().HasFinishedTodayDailyGame());
    EXPECT_FALSE(Manager().IsErrorDailyGameTime());
}

TEST_F(SaveManagerTest, ASavedGameKeepsWholeWordsAndReloadsAfterARestart) {
    mGame.boards = FourBoards({"BRAIN", "SHINE", "CR"});
    mGame.boards[2].result = 0;
    Manager().Save();

    const auto& saved = Manager().GetCurWordPosDataList();
    ASSERT_EQ(saved.size(), 4u);
    // The unfinished row "CR" is dropped from the words, but the guess count stays at the 3 the
    // game reported.
    EXPECT_EQ(saved[0], WordPosData(WordPos::LeftTop, "CRANE", 3, {"BRAIN", "SHINE"}, 1, true));
    EXPECT_EQ(saved[2].result, 0);
    EXPECT_TRUE(Manager().IsPracticeDataValid());

    // A copy, because the reference points into the manager's own list, which the restart
    // replaces.
    const std::vector<WordPosData> before = saved;
    RestartAndLoad();
    EXPECT_EQ(Manager().GetPracticeWordPosDataList(), before);
    EXPECT_TRUE(Manager().GetDailyWordPosDataList().empty());
    EXPECT_TRUE(Manager().IsDataValid());
}

TEST_F(SaveManagerTest, SavingAgainUpdatesTheBoardsInPlace) {
    mGame.boards = FourBoards({"BRAIN"});
    Manager().Save();
    mGame.boards = FourBoards({"BRAIN", "SHINE"});
    // The game now reports its boards in another order. Entries are matched by position on the
    // screen, not by index, so LeftTop stays first in the save.
    std::swap(mGame.boards[0], mGame.boards[3]);
    Manager().Save();

    const auto& saved = Manager().GetCurWordPosDataList();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].wordPos, WordPos::LeftTop);
    EXPECT_EQ(saved[0].hasGuessedWords, (std::vector<std::string>{"BRAIN", "SHINE"}));
    EXPECT_EQ(saved[3].wordPos, WordPos::RightBottom);
    EXPECT_EQ(saved[3].guessCount, 2);
}

TEST_F(SaveManagerTest, TheModeOfTheRunningGamePicksTheSave) {
    struct Case {
        GameMode mode;
        bool daily;
    };
    // None takes the same path as Practice: whatever is not Daily goes to the practice save.
    for (const Case& c : {Case{GameMode::Daily, true}, Case{GameMode::Practice, false}, Case{GameMode::None, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Without Init the new manager starts empty even though the file still holds the previous
        // case, so the validity checks see this case alone.
        Restart();
        Manager().SetRunningGameSource(&mGame);
        mGame.mode = c.mode;
        mGame.boards = FourBoards({"BRAIN"});
        Manager().Save();

        EXPECT_EQ(Manager().IsDailyDataValid(), c.daily);
        EXPECT_EQ(Manager().IsPracticeDataValid(), !c.daily);
        // Compares addresses: the current list has to be the very list of the mode, not an equal
        // copy.
        EXPECT_EQ(&Manager().GetCurWordPosDataList(),
                  c.daily ? &Manager().GetDailyWordPosDataList() : &Manager().GetPracticeWordPosDataList());
        EXPECT_NE(Manager().GetInitializedWordPosData(WordPos::RightTop), nullptr);
        const char* key = c.daily ? SaveManager::SAVE_DC_GAME_DATA_KEY : SaveManager::SAVE_GAME_DATA_KEY;
        // Left to the end because it closes and reopens the store.
        EXPECT_TRUE(StoredAfterRestart(SaveManager::SAVE_SETTING_FILE, key));
    }
}

TEST_F(SaveManagerTest, WithoutARunningGameSaveWritesNothing) {
    TestSupport::LogCapture log;
    Manager().SetRunningGameSource(nullptr);
    Manager().Save();
    EXPECT_TRUE(log.Has({"no running game"}));
    // Not even an empty save file may appear.
    EXPECT_FALSE(std::filesystem::exists(mFolder.GetPath() / "GameSaveSetting.json"));
}

TEST_F(SaveManagerTest, ASnapshotWithABoardWithoutAWholeWordClearsTheSave) {
    mGame.boards = FourBoards({"BRAIN"});
    Manager().Save();
    // "CR" is no whole word, so this snapshot wipes the words of the earlier save instead of
    // leaving them in place.
    mGame.boards = FourBoards({"CR"});
    Manager().Save();

    RestartAndLoad();
    const auto& saved = Manager().GetCurWordPosDataList();
    ASSERT_EQ(saved.size(), 4u);
    // The entry survives with its answer and the new guess count of 1; the words are gone and the
    // flag is off.
    EXPECT_EQ(saved[1], WordPosData(WordPos::RightTop, "SLATE", 1, {}, 1, false));
    EXPECT_FALSE(Manager().IsDataValid());
}

TEST_F(SaveManagerTest, ASaveIsValidOnlyWithFourEntriesAllFlaggedValid) {
    mGame.boards = FourBoards({"BRAIN"});
    // Three boards, each with a whole word, are still one short of the four a valid save needs.
    mGame.boards.pop_back();
    Manager().Save();
    EXPECT_FALSE(Manager().IsDataValid());

    mGame.boards = FourBoards({"BRAIN"});
    Manager().Save();
    EXPECT_TRUE(Manager().IsDataValid());

    // A flag cleared on disk, as a save cleared by an older run would be.
    nlohmann::json stored = *SaveStore::Get(SaveManager::SAVE_SETTING_FILE, SaveManager::SAVE_GAME_DATA_KEY);
    stored[2]["dataValidFlag"] = false;
    // Written past the manager, whose own list still has the flag set; the reload below is what
    // brings the change in.
    SaveStore::Set(SaveManager::SAVE_SETTING_FILE, SaveManager::SAVE_GAME_DATA_KEY, stored);
    RestartAndLoad();
    EXPECT_FALSE(Manager().IsDataValid());
}

TEST_F(SaveManagerTest, ClearingKeepsTheEntriesAndTouchesOnlyTheCurrentMode) {
    mGame.boards = FourBoards({"BRAIN", "SHINE"});
    mGame.mode = GameMode::Practice;
    Manager().Save();
    mGame.mode = GameMode::Daily;
    Manager().Save();

    // The mode is still Daily from the save above, so the daily entries are cleared and the
    // practice save is left as it was.
    Manager().ClearSave();
    RestartAndLoad();
    for (const WordPosData& entry : Manager().GetDailyWordPosDataList()) {
        EXPECT_TRUE(entry.hasGuessedWords.empty());
        EXPECT_FALSE(entry.dataValidFlag);
        EXPECT_FALSE(entry.answer.empty());
        // The count outlives the words. The finished-game check depends on this after a clear.
        EXPECT_EQ(entry.guessCount, 2);
    }
    EXPECT_EQ(Manager().GetDailyWordPosDataList().size(), 4u);
    EXPECT_FALSE(Manager().IsDailyDataValid());
    EXPECT_TRUE(Manager().IsPracticeDataValid());
}

// The daily game's day is the local day of its first guess (here UTC-5).
TEST_F(SaveManagerTest, TheDailyGameBelongsToTheLocalDayOfItsFirstGuess) {
    // A fixed offset of five hours without daylight saving, so 15:00 UTC is 10:00 local and the
    // day ends 14 hours after the first guess.
    TestSupport::TimeZoneScope zone("EST5");
    constexpr int64_t firstGuess = START_TIME;  // 2024-03-15 10:00 local
    constexpr int64_t lastSecond = 1710565199;  // 23:59:59 local
    constexpr int64_t midnight = 1710565200;    // 2024-03-16 00:00 local
    mGame.mode = GameMode::Daily;
    mGame.boards = FourBoards({"BRAIN"});
    Manager().SaveDailyGameWithTimeStamp(mGame.boards);
    EXPECT_EQ(SaveStore::GetWriteCount(SaveManager::SAVE_SETTING_FILE), 1) << "the game and its stamp in one write";

    RestartAndLoad();
    EXPECT_EQ(Manager().GetDCGameDataTimeStamp(), firstGuess);
    EXPECT_EQ(Manager().GetDailyWordPosDataList()[0].hasGuessedWords, std::vector<std::string>{"BRAIN"});

    // The day's end, midnight itself, still belongs to it.
    for (int64_t now : {firstGuess, lastSecond, midnight}) {
        SetNow(now);
        // Has to change nothing within the day; the two checks after it would fail if it cleared
        // the save early.
        Manager().CheckNeedRefreshDailyGameData();
        EXPECT_TRUE(Manager().HasPlayedTodayDailyGame()) << now;
        EXPECT_TRUE(Manager().IsDailyDataValid()) << now;
    }

    // One second past midnight is the first moment that counts as the next day.
    SetNow(midnight + 1);
    // Asked before the refresh, so the answer comes from the time and not from the cleared save.
    EXPECT_FALSE(Manager().HasPlayedTodayDailyGame());
    Manager().CheckNeedRefreshDailyGameData();
    EXPECT_FALSE(Manager().IsDailyDataValid());
    // The refresh must have written the cleared save, or the reload would bring the valid one
    // back.
    RestartAndLoad();
    EXPECT_FALSE(Manager().IsDailyDataValid());
    EXPECT_EQ(Manager().GetDailyWordPosDataList().size(), 4u);
}

TEST_F(SaveManagerTest, APuzzleDrawnBeforeMidnightAndFirstPlayedAfterItStaysThePuzzleOfItsDay) {
    TestSupport::TimeZoneScope zone("EST5");
    constexpr int64_t drawn = 1710565170;       // 2024-03-15 23:59:30 local
    constexpr int64_t firstGuess = 1710565230;  // 2024-03-16 00:00:30 local
    constexpr int64_t nextMorning = 1710597600;  // 2024-03-16 09:00 local
    mGame.mode = GameMode::Daily;
    mGame.boards = FourBoards({"BRAIN"});
    SetNow(firstGuess);
    // The clock supplies the first guess, while the time the puzzle was drawn is passed in: 30
    // seconds after and 30 seconds before midnight.
    Manager().SaveDailyGameWithTimeStamp(mGame.boards, drawn, "7:CRANE,SLATE,BRAIN,CLOUD");
    EXPECT_EQ(SaveStore::GetWriteCount(SaveManager::SAVE_SETTING_FILE), 1) << "one write";

    RestartAndLoad();
    EXPECT_EQ(Manager().GetDCGameDataTimeStamp(), firstGuess);
    EXPECT_EQ(Manager().GetDCPuzzleTimeStamp(), drawn);
    EXPECT_EQ(Manager().GetGameId(GameMode::Daily), "7:CRANE,SLATE,BRAIN,CLOUD");
    // Game ids are kept per mode, so the daily id does not show up for practice.
    EXPECT_EQ(Manager().GetGameId(GameMode::Practice), "");

    // The game goes on after midnight, but the new day's puzzle is not it.
    SetNow(nextMorning);
    // First guess and clock share the date of March 16, so judging by the guess would say
    // "played". The puzzle's own day, March 15, decides.
    EXPECT_FALSE(Manager().HasPlayedTodayDailyGame());
    // The clock is well past the first guess, so an old puzzle is not mistaken for a clock set
    // back.
    EXPECT_FALSE(Manager().IsErrorDailyGameTime());
    Manager().CheckNeedRefreshDailyGameData();
    EXPECT_FALSE(Manager().IsDailyDataValid()) << "yesterday's puzzle is cleared like any stale one";
}

TEST_F(SaveManagerTest, ASaveWithoutThePuzzleTimeOrTheGameIdLoadsAsTheDayOfItsFirstGuess) {
    constexpr int64_t firstGuess = START_TIME;
    // Seeds the store directly, leaving out the puzzle time and the game id; the missing time
    // falls back to the first guess and the missing id to an empty string.
    SaveStore::Set(SaveManager::SAVE_SETTING_FILE, SaveManager::SAVE_DC_GAME_DATA_TIMESTAMP_KEY, firstGuess);
    SaveStore::Set(SaveManager::SAVE_SETTING_FILE, SaveManager::SAVE_DC_GAME_DATA_KEY,
                   OrvaneGame::WordPosData::ListToJson({Board(WordPos::LeftTop, "CRANE", {"BRAIN"})}));
    RestartAndLoad();
    EXPECT_EQ(Manager().GetDCPuzzleTimeStamp(), firstGuess);
    EXPECT_EQ(Manager().GetGameId(GameMode::Daily), "");
    // The clock still stands at the first guess, so both fall on the same day in whatever zone the
    // test runs.
    EXPECT_TRUE(Manager().HasPlayedTodayDailyGame());
}

TEST_F(SaveManagerTest, EverySaveWritesItsBoardsAndItsGameIdInOneReplace) {
    mGame.boards = FourBoards({"BRAIN"});
    Manager().Save(GameMode::Practice, mGame.boards, "3:CRANE,SLATE,BRAIN,CLOUD");
    // With two writes, an interruption between them could leave new boards beside the id of
    // another game.
    EXPECT_EQ(SaveStore::GetWriteCount(SaveManager::SAVE_SETTING_FILE), 1);
    Manager().ClearSave(GameMode::Practice);
    RestartAndLoad();
    EXPECT_EQ(Manager().GetGameId(GameMode::Practice), "3:CRANE,SLATE,BRAIN,CLOUD") << "a cleared save keeps it";
    EXPECT_FALSE(Manager().IsPracticeDataValid());
}

TEST_F(SaveManagerTest, AClockBehindTheFirstGuessIsReported) {
    Manager().SaveDailyGameTimeStamp();
    // One second before the stamp is already an error; the same second, checked below, is not.
    SetNow(START_TIME - 1);
    EXPECT_TRUE(Manager().IsErrorDailyGameTime());
    SetNow(START_TIME);
    EXPECT_FALSE(Manager().IsErrorDailyGameTime());
}

TEST_F(SaveManagerTest, ADailyGameIsFinishedWhenAllBoardsAreSolvedOrABoardIsOutOfRows) {
    TestSupport::TimeZoneScope zone("EST5");
    // Nine guesses fill all the rows of a board.
    const std::vector<std::string> nine(9, "BRAIN");
    struct Case {
        const char* name;
        std::vector<WordPosData> boards;
        bool finished;
    };
    // Result 0 marks a solved board. In the second case two boards are solved and two have used
    // nine rows without success, which ends the game although it is lost.
    const std::vector<Case> cases = {
        {"all solved",
         {Board(WordPos::LeftTop, "CRANE", {"CRANE"}, 0), Board(WordPos::RightTop, "SLATE", {"CRANE", "SLATE"}, 0),
          Board(WordPos::LeftBottom, "BRAIN", {"CRANE", "SLATE", "BRAIN"}, 0),
          Board(WordPos::RightBottom, "CLOUD", {"CRANE", "SLATE", "BRAIN", "CLOUD"}, 0)},
         true},
        {"a board out of rows",
         {Board(WordPos::LeftTop, "CRANE", nine), Board(WordPos::RightTop, "SLATE", {"SLATE"}, 0),
          Board(WordPos::LeftBottom, "BRAIN", {"BRAIN"}, 0), Board(WordPos::RightBottom, "CLOUD", nine)},
         true},
        {"unsolved at five guesses", FourBoards({"BRAIN", "BRAIN", "BRAIN", "BRAIN", "BRAIN"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SetNow(START_TIME);
        Manager().SetRunningGameSource(&mGame);
        mGame.mode = GameMode::Daily;
        mGame.boards = c.boards;
        Manager().Save();
        // Save alone does not make this today's game; the stamp ties the boards to the day that
        // the check asks about.
        Manager().SaveDailyGameTimeStamp();
        EXPECT_EQ(Manager().HasFinishedTodayDailyGame(), c.finished);

        // Clearing keeps what the test reads; the next day nothing is finished.
        Manager().ClearSave();
        RestartAndLoad();
        // The words are gone after the clear, so this answer rests on the results and guess counts
        // that it keeps.
        EXPECT_EQ(Manager().HasFinishedTodayDailyGame(), c.finished);
        // The same local time a day later: the saved boards are unchanged, but they no longer
        // belong to today.
        SetNow(START_TIME + 86400);
        EXPECT_FALSE(Manager().HasFinishedTodayDailyGame());
    }
}

// A save file edited by hand: each board record loads what it can.
TEST_F(SaveManagerTest, AHandEditedSaveFileLoadsWhatItCan) {
    // Written before Init, so that the manager's first read finds it.
    mFolder.Write("GameSaveSetting.json", R"({
        "save.game.data.key": [
            {"wordPos": 1, "answer": "CRANE", "guessCount": 2, "hasGuessedWords": ["BRAIN", "SHINE"],
             "result": 1, "dataValidFlag": true},
            {"wordPos": 9, "answer": 5, "guessCount": "3", "hasGuessedWords": ["BRAIN", 3], "dataValidFlag": true},
            "not a board",
            {"wordPos": 3}
        ],
        "save.dc.game.data.key": "not a list",
        "save.dc.game.data.timestamp.key": "yesterday"
    })");
    Manager().Init();

    const auto& practice = Manager().GetPracticeWordPosDataList();
    // Of the four list items the plain string is skipped; the other three load, even the one that
    // holds nothing but a position.
    ASSERT_EQ(practice.size(), 3u);
    EXPECT_EQ(practice[0], WordPosData(WordPos::LeftTop, "CRANE", 2, {"BRAIN", "SHINE"}, 1, true));
    // Each unusable field falls back alone: position 9 becomes None, the number 5 an empty answer,
    // the text "3" a count of 0. The non-text word is dropped, and the missing result becomes 1,
    // unsolved.
    EXPECT_EQ(practice[1], WordPosData(WordPos::None, "", 0, {"BRAIN"}, 1, true));
    EXPECT_EQ(practice[2], WordPosData(WordPos::LeftBottom, "", 0, {}, 1, false));
    EXPECT_FALSE(Manager().IsPracticeDataValid());
    EXPECT_TRUE(Manager().GetDailyWordPosDataList().empty());
    // A list or stamp of the wrong type loads as if it were absent: no boards and a stamp of 0.
    EXPECT_EQ(Manager().GetDCGameDataTimeStamp(), 0);
}

TEST_F(SaveManagerTest, StampsAndCountsFarOutOfRangeAreClampedBeforeAnyArithmetic) {
    // The values sit at the edges of their types: the largest 32-bit int, the smallest signed
    // 64-bit number and the largest unsigned one, which does not fit a signed stamp at all.
    mFolder.Write("GameSaveSetting.json", R"({
        "save.dc.game.data.key": [
            {"wordPos": 1, "answer": "CRANE", "guessCount": 2147483647, "hasGuessedWords": ["BRAIN"],
             "result": 1, "dataValidFlag": true},
            {"wordPos": 2, "answer": "CRANE", "guessCount": -4, "hasGuessedWords": ["BRAIN"],
             "result": 1, "dataValidFlag": true}
        ],
        "save.dc.game.data.timestamp.key": -9223372036854775808,
        "save.dc.puzzle.timestamp.key": 18446744073709551615
    })");
    Manager().Init();

    const auto& daily = Manager().GetDailyWordPosDataList();
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0].guessCount, WordPosData::MAX_STORED_GUESS_COUNT);
    // A negative count is raised to 0, just as a huge one is cut down to the limit.
    EXPECT_EQ(daily[1].guessCount, 0);
    EXPECT_EQ(Manager().GetDCGameDataTimeStamp(), Orvane::TimeTool::EARLIEST_TIME_STAMP);
    // The day tests run on the clamped stamps (UBSan stops the run on an
    // overflow).
    EXPECT_EQ(Manager().GetDCPuzzleTimeStamp(), Orvane::TimeTool::LATEST_TIME_STAMP);
    // The return values do not matter here; the calls are made so that their day arithmetic runs
    // on the extreme stamps.
    Manager().HasPlayedTodayDailyGame();
    Manager().HasFinishedTodayDailyGame();
    Manager().IsErrorDailyGameTime();
    Manager().CheckNeedRefreshDailyGameData();
}

}  // namespace
}  // namespace PlayerTests
