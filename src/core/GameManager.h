#pragma once

// The one four-board game being played: its mode, type and state, and the
// flow around it. It starts, resumes, restarts and revives games, opens the
// result windows and keeps the player's statistics. The game itself (words,
// rows, marks, counts, results: the rules) is a Puzzle value it owns; the
// rule operations below delegate to it, and after each change the manager
// draws the value on the rows (Line) and keys (KeyboardKey). A row shows
// what it is given; it stores nothing of the game.
//
// The game screen hands over the keyboard (keyboardController, allKeys,
// allLetterKeys) and the rows (BuildAllLineRef) when it starts; without
// them the game still plays by the rules, it just draws nothing. Everything
// runs on the main thread; the win and loss windows open from one-second
// timers of Engine::Scheduler::Main(). It is the running game SaveManager
// saves.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "app/WordPosData.h"
#include "core/Puzzle.h"
#include "engine/Scheduler.h"
#include "engine/SubscriptionBag.h"
#include "player/RunningGameSource.h"
#include "services/GameLogSource.h"

namespace Orvane::UI {
class KeyboardController;
class KeyboardKey;
class Line;
}  // namespace Orvane::UI

namespace OrvaneGame {

class GameManager : public Orvane::Singleton<GameManager>,
                    public RunningGameSource,
                    public Brickfold::Scripts::Services::GameLogSource {
public:
    // Board result values.
    static constexpr int RESULT_UNSOLVED = PuzzleBoard::RESULT_UNSOLVED;
    static constexpr int RESULT_SOLVED = PuzzleBoard::RESULT_SOLVED;
    // Wait between detecting a win or a loss and its window.
    static constexpr double RESULT_WINDOW_DELAY = 1.0;

    Orvane::UI::KeyboardController* keyboardController = nullptr;
    std::vector<Orvane::UI::KeyboardKey*> allKeys;
    std::map<std::string, Orvane::UI::KeyboardKey*> allLetterKeys;

    // Subscribes the StartNewGame, StartGame and StartEventGame events.
    void Init() override;
    // Installs the manager as SaveManager's running game and as the
    // analytics' source of the game's facts.
    void OnSingletonCreate() override;

    // ---- Flow ----

    // Restores today's unfinished daily game, else the practice save, else
    // starts a new practice game. A saved game that ended (won, or a board
    // past its last row) but whose result the player record has not counted
    // yet (the program stopped in between) is counted first and shown with
    // its result window instead of as a board that takes no guess; a
    // practice save whose result is counted starts a new game.
    void StartGame();
    // A new game of the current mode and type. When the word lists cannot
    // give four five-letter words the game stays in Init and an error is
    // logged (no retry loop).
    void StartNewGame();
    // Restores the current mode's save; a save of fewer than four boards or
    // with an empty saved answer starts a new game instead.
    void ReloadSaveGame();
    // An event level: the current level's saved progress, else a new game of
    // its words (both from the event managers).
    void StartEventGame();
    void ReloadSavedOrStartNewEventGame();
    // The Daily and Practice buttons. The practice save is resumed as
    // StartGame resumes it.
    void ChangeGameMode(GameMode newGameMode);
    // The reward of a watched revive ad: every unsolved board gets one more
    // row, the oldest guess dropped.
    void GameRevive();
    // Clears the boards, the rows, the keys and the counters.
    void Reset();
    // The nine rows of each board, top to bottom.
    void BuildAllLineRef(const std::vector<Orvane::UI::Line*>& leftTop, const std::vector<Orvane::UI::Line*>& rightTop,
                         const std::vector<Orvane::UI::Line*>& leftBottom,
                         const std::vector<Orvane::UI::Line*>& rightBottom);

    // ---- Rules ----

    // Letter marks of a guess on a board (five marks, all -1 when the board
    // has no word); records a solved board and, with checkGameWin, detects
    // the win (statistics at once, GameWinView one second later).
    std::vector<int> CompareWord(const std::string& wordToCompare, WordPos wordPos, bool checkGameWin);
    // Letter marks of any guess against any word, no side effect.
    std::vector<int> CompareWord(const std::string& wordToCompare, const std::string& answer) const;
    // True when the board has a word equal to the guess, ignoring case.
    bool CorrectAnswer(const std::string& wordToCompare, WordPos wordPos) const;
    // The rules' share of a row's check of an accepted word: the board takes
    // the guess (counted, marked, solved or moved on, see
    // PuzzleBoard::EnterGuess), a win is detected, and the row and the keys
    // of its letters are drawn. Returns the marks.
    std::vector<int> EnterGuess(WordPos wordPos, const std::string& word);
    // One more guess for the game and for the board.
    void RecordGuessCount(WordPos wordPos);
    // Moves the board to its next row (the row that follows the typing with it).
    void NextLine(WordPos wordPos);
    bool IsGameWin() const;
    // The loss test (Puzzle::IsGameLose: a board has used its nine rows):
    // true only on the call that detects the loss.
    bool IsGameLose();
    void RefreshKeyboard();
    // Saves the running game into the save of its mode (after an accepted
    // guess and a revive).
    void SaveGame();
    // Marks now as the start of today's daily puzzle (its first guess).
    void SaveDailyGameTimeStamp();
    // SaveGame and SaveDailyGameTimeStamp of the first daily guess, in one
    // write of the saved games.
    void SaveDailyGameWithTimeStamp();
    // The statistics of a loss (daily: at once when detected; practice:
    // when the player gives up on the lose window).
    void GameLoseStatisticsSave();

    // ---- Queries ----

    int GetCurLineIndex(WordPos wordPos) const;
    int GetGuessCount(WordPos wordPos) const;
    int GetWordResult(WordPos wordPos) const;
    void SetWordResult(WordPos wordPos, int result);
    int GetCorrectWordNum() const;
    int GetMaxGuessCount() const override;
    int GetMaxTopGuessCount() const;
    int GetMaxBottomGuessCount() const;
    // The four words joined with "," in board order; "" without words.
    std::string GetAnwsers() const override;
    // Analytics facts: the solved boards, the event level counted from 1
    // and the running event's name.
    int GetSolvedBoardCount() const override { return GetCorrectWordNum(); }
    int GetEventLevelNumber() const override;
    std::string GetEventDisplayName() const override;
    // True once the LeftTop board has left its first row.
    bool IsInputWord() const;
    // True when more than two boards are on row 1 (right after the first
    // accepted guess).
    bool IsEnterFirstWord() const;
    void ResetLineIndex();
    void ResetGuessCount();
    void ResetGameResult();

    // The board's current row, or null when it has none left (or no rows).
    Orvane::UI::Line* GetCurLine(WordPos wordPos) const;

    // ---- Drawing the game ----

    // The row at index shows the board's row of the game (its word with its
    // marks, or blank), and the keys of its letters rise to the board's
    // letter states.
    void DrawRow(WordPos wordPos, int index);
    // The row just entered at index reveals the board's row of the game
    // square by square (Line::RevealGuess); the keys of its letters take
    // their states at once and show them once the row has turned. A row
    // that solves its board bounces and the board's unused rows fade back.
    void RevealRow(WordPos wordPos, int index);
    // Every row of the board as the game holds it: submitted rows frozen
    // with their marks, the others blank; the current row of an unsolved
    // board follows the typing.
    void DrawBoard(WordPos wordPos);
    // Every letter key rises to each board's state for its letter.
    void DrawKeyStates();

    // The game as a value: what the rules know, for reading and copying.
    const Puzzle& GetPuzzle() const { return mPuzzle; }
    // The hidden word of the board, "" when none.
    std::string GetWord(WordPos wordPos) const;

    // The running game for SaveManager: the mode, and every board with a
    // word with the words of all its rows (Puzzle::GetSaveBoards).
    GameMode GetSaveGameMode() const override { return mGameMode; }
    std::vector<WordPosData> GetSaveGameBoards() const override;
    // "<new-game count>:<answers>" for a normal game begun here; the saved
    // id for a resumed one ("" for a save written before ids were kept);
    // "" for an event level.
    std::string GetSaveGameId() const override { return mGameId; }

    // ---- Properties ----

    GameMode GetGameMode() const { return mGameMode; }
    void SetGameMode(GameMode mode) { mGameMode = mode; }
    bool GetTyping() const { return mTyping; }
    void SetTyping(bool typing) { mTyping = typing; }
    GameState GetGameState() const { return mGameState; }
    void SetGameState(GameState state) { mGameState = state; }
    // Playing time of this game; the game screen adds the frame time while
    // the state is Running.
    float GetGameTime() const override { return mGameTime; }
    void SetGameTime(float seconds) { mGameTime = seconds; }
    int GetGuessCount() const { return mPuzzle.GetGuessCount(); }
    void SetGuessCount(int count) { mPuzzle.SetGuessCount(count); }
    GameType GetGameType() const { return mGameType; }
    void SetGameType(GameType type) { mGameType = type; }
    std::map<WordPos, std::string> GetRandWordDict() const { return mPuzzle.GetRandWordDict(); }
    const std::map<WordPos, std::vector<Orvane::UI::Line*>>& GetLinesDict() const { return mLinesDict; }
    int GetCardIndexWhenEnterLevel() const { return cardIndexWhenEnterLevel; }

    // Back to the values of a fresh manager, timers and subscriptions
    // dropped. Tests only.
    void ResetForTests();

private:
    friend class Orvane::Singleton<GameManager>;
    GameManager();

    void PlaceWords(const std::vector<std::string>& words);
    void ResumeOrStartPractice();
    // Counts the result of a finished daily save that is not counted yet;
    // true when it did.
    bool CountFinishedDailySave();
    void ShowRestoredResult(bool win);
    void ResumeBoards(const std::vector<WordPosData>& boards);
    void StartFollowingFirstRows();
    Orvane::UI::Line* LineAt(WordPos wordPos, int index) const;
    void FollowNextRow(WordPos wordPos, int previousIndex);
    void CheckGameWin();
    void RaiseKeysOf(WordPos wordPos, const std::string& word);
    void DimUnusedRows(WordPos wordPos, float delaySeconds);
    void OnGameWin();
    void PrefetchResultArt() const;
    void OnLoseTimer();
    void WinStatisticsSave();
    void OpenStatisticsWindow();

    Puzzle mPuzzle;
    GameMode mGameMode = GameMode::Practice;
    bool mTyping = true;
    std::map<WordPos, std::vector<Orvane::UI::Line*>> mLinesDict;
    GameState mGameState = GameState::None;
    float mGameTime = 0;
    GameType mGameType = GameType::None;
    int cardIndexWhenEnterLevel = -1;
    std::string mGameId;
    // When the words of the running daily game were drawn: the day of its
    // puzzle, stored with its first guess.
    int64_t mDailyPuzzleTimeStamp = 0;

    Engine::TimerHandle mWinTimer;
    Engine::TimerHandle mLoseTimer;
    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace OrvaneGame
