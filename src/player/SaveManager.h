#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "app/WordPosData.h"
#include "player/RunningGameSource.h"

namespace OrvaneGame {

// The unfinished four-board game of each normal mode (one daily save, one
// practice save), the time of the first guess of the latest daily game and
// the time at which that game's words were drawn (the day of its puzzle),
// all in the save store's file "/GameSaveSetting". Each save also keeps the
// id of its game (RunningGameSource::GetSaveGameId), written in the same
// replace as the boards, so that the player record can tell whether the
// saved game's result has been counted.
//
// A save is a list of up to four board records, one per board. It is valid
// with at least four entries, all flagged valid. Clearing a save keeps its
// entries (answer, guess count, result: the finished-today test still reads
// them) and only empties their words and drops their valid flag.
//
// "The current mode" is the running game's mode, asked of the installed
// RunningGameSource (GameManager): Daily selects the daily save, every
// other mode, and no source at all, the practice save. Each mode-dependent
// operation also has a form that takes the mode.
//
// Start-up calls Init() once, after opening the save store. Every change is
// written at once.
class SaveManager : public Orvane::Singleton<SaveManager> {
public:
    static constexpr const char* SAVE_SETTING_FILE = "/GameSaveSetting";
    static constexpr const char* SAVE_GAME_DATA_KEY = "save.game.data.key";
    static constexpr const char* SAVE_DC_GAME_DATA_KEY = "save.dc.game.data.key";
    static constexpr const char* SAVE_DC_GAME_DATA_TIMESTAMP_KEY = "save.dc.game.data.timestamp.key";
    static constexpr const char* SAVE_DC_PUZZLE_TIMESTAMP_KEY = "save.dc.puzzle.timestamp.key";
    static constexpr const char* SAVE_GAME_ID_KEY = "save.game.id.key";
    static constexpr const char* SAVE_DC_GAME_ID_KEY = "save.dc.game.id.key";

    // LoadGame().
    void Init() override;
    // Replaces the in-memory value of each key the file holds; a damaged
    // value loads what it can (see WordPosData::ListFromJson).
    void LoadGame();

    // The game Save() snapshots and whose mode picks the save; null removes
    // it. The source must outlive its installation.
    void SetRunningGameSource(const RunningGameSource* source);
    GameMode GetCurGameMode() const;

    const std::vector<WordPosData>& GetCurWordPosDataList() const;
    const std::vector<WordPosData>& GetWordPosDataList(GameMode mode) const;
    const std::vector<WordPosData>& GetDailyWordPosDataList() const { return mDCWordPosDataList; }
    const std::vector<WordPosData>& GetPracticeWordPosDataList() const { return mWordPosDataList; }

    // Unix seconds of the first guess of the latest daily game; 0 for none.
    int64_t GetDCGameDataTimeStamp() const { return mDCGameDataTimeStamp; }
    // Unix seconds within the local day whose puzzle the daily save holds:
    // when its words were drawn. Saves written before it was kept have
    // none, and the first guess's day stands in for it.
    int64_t GetDCPuzzleTimeStamp() const;
    // The id of the game each save holds; "" when none was stored.
    const std::string& GetGameId(GameMode mode) const;

    // Snapshots the running game (from the source) into the current mode's
    // save and writes it. Without a source nothing is saved (logged).
    void Save();
    // The same for given boards (as RunningGameSource::GetSaveGameBoards
    // describes them), mode and game id; without an id the save keeps the
    // one it holds.
    void Save(GameMode mode, const std::vector<WordPosData>& boards);
    void Save(GameMode mode, const std::vector<WordPosData>& boards, const std::string& gameId);
    // Snapshot only, into one save: an existing entry of a board is updated
    // in place, a new board appended. A board without a whole word yet
    // clears that save instead (and writes it).
    void SaveDailyGame(const std::vector<WordPosData>& boards);
    void SavePracticeGame(const std::vector<WordPosData>& boards);
    // Write one save under its key.
    void SaveDailyGameToLocal();
    void SavePracticeGameToLocal();

    // The first entry of the current mode's save for the board, or null.
    const WordPosData* GetInitializedWordPosData(WordPos wordPos) const;
    const WordPosData* GetInitializedWordPosData(WordPos wordPos, GameMode mode) const;

    // Stores now as the daily first-guess time and writes it.
    void SaveDailyGameTimeStamp();
    // The first guess of a daily game: the snapshot of SaveDailyGame, the
    // time stamp of SaveDailyGameTimeStamp, the time the puzzle's words were
    // drawn (0: now) and the game's id, written in one replace of the file.
    // A puzzle drawn before midnight and first played after it stays the
    // puzzle of its own day.
    void SaveDailyGameWithTimeStamp(const std::vector<WordPosData>& boards, int64_t puzzleTimeStamp = 0,
                                    const std::string& gameId = "");

    void ClearDailySave();
    void ClearPracticeSave();
    void ClearSave();
    void ClearSave(GameMode mode);

    bool IsDataValid() const;
    bool IsDataValid(GameMode mode) const;
    bool IsDailyDataValid() const;
    bool IsPracticeDataValid() const;

    // Clears the daily save once the local day of its puzzle is over.
    void CheckNeedRefreshDailyGameData();
    // The latest daily game begun is the puzzle of the current local day.
    bool HasPlayedTodayDailyGame() const;
    // The clock stands before the stored first-guess time.
    bool IsErrorDailyGameTime() const;
    // Played today and either every board solved or a board at the guess
    // limit; still true after the save was cleared.
    bool HasFinishedTodayDailyGame() const;

    // Forgets everything in memory and the source, as a fresh start would.
    void ResetForTests();

private:
    friend class Orvane::Singleton<SaveManager>;
    SaveManager();

    std::vector<WordPosData>& ListOf(GameMode mode);
    // Fills the list from the boards; false when the walk stopped at a
    // board without a whole word.
    static bool TakeSnapshot(std::vector<WordPosData>& list, const std::vector<WordPosData>& boards);
    static bool IsValid(const std::vector<WordPosData>& list);
    static void ClearEntries(std::vector<WordPosData>& list);
    void WriteSave(GameMode mode);

    const RunningGameSource* mSource = nullptr;
    // The practice save.
    std::vector<WordPosData> mWordPosDataList;
    // The daily save.
    std::vector<WordPosData> mDCWordPosDataList;
    int64_t mDCGameDataTimeStamp = 0;
    // 0: not stored (the first guess's day stands in).
    int64_t mDCPuzzleTimeStamp = 0;
    std::string mGameId;
    std::string mDCGameId;
};

}  // namespace OrvaneGame
