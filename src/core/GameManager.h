#pragma once

// The rules and the state of the one four-board game being played: the
// hidden words, the guess rows of the boards, which boards are solved, how
// many guesses each took, the mode, the type and the state of the game. It
// starts, resumes, restarts and revives games, marks every guess letter by
// letter, decides win and loss, opens the result windows and keeps the
// player's statistics.
//
// The game screen hands over the keyboard (keyboardController, allKeys,
// allLetterKeys) and the rows (BuildAllLineRef) when it starts; the rows
// and the keyboard call back into the rule operations. Everything runs on
// the main thread; the win and loss windows open from one-second timers of
// Engine::Scheduler::Main(). It is the running game SaveManager saves.

#include <map>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "app/WordPosData.h"
#include "engine/Scheduler.h"
#include "engine/SubscriptionBag.h"
#include "player/RunningGameSource.h"

namespace Orvane::UI {
class KeyboardController;
class KeyboardKey;
class Line;
}  // namespace Orvane::UI

namespace OrvaneGame {

class GameManager : public Orvane::Singleton<GameManager>, public RunningGameSource {
public:
    // Board result values.
    static constexpr int RESULT_UNSOLVED = 1;
    static constexpr int RESULT_SOLVED = 0;
    // Wait between detecting a win or a loss and its window.
    static constexpr double RESULT_WINDOW_DELAY = 1.0;

    Orvane::UI::KeyboardController* keyboardController = nullptr;
    std::vector<Orvane::UI::KeyboardKey*> allKeys;
    std::map<std::string, Orvane::UI::KeyboardKey*> allLetterKeys;

    // Subscribes the StartNewGame, StartGame and StartEventGame events.
    void Init() override;
    // Installs the manager as SaveManager's running game.
    void OnSingletonCreate() override;

    // ---- Flow ----

    // Restores today's unfinished daily game, else the practice save, else
    // starts a new practice game.
    void StartGame();
    // A new game of the current mode and type. When the word lists cannot
    // give four five-letter words the game stays in Init and an error is
    // logged (no retry loop).
    void StartNewGame();
    // Restores the current mode's save; a save of fewer than four boards or
    // with an empty saved answer starts a new game instead.
    void ReloadSaveGame();
    // Event levels need the event managers, which are not part of the game
    // yet: both only log that.
    void StartEventGame();
    void ReloadSavedOrStartNewEventGame();
    // The Daily and Practice buttons.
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
    // One more guess for the game and for the board.
    void RecordGuessCount(WordPos wordPos);
    // Moves the board to its next row.
    void NextLine(WordPos wordPos);
    bool IsGameWin() const;
    // The loss test: true only on the call that detects the loss.
    bool IsGameLose();
    void RefreshKeyboard();
    // Saves the running game into the save of its mode (after an accepted
    // guess and a revive).
    void SaveGame();
    // Marks now as the start of today's daily puzzle (its first guess).
    void SaveDailyGameTimeStamp();
    // The statistics of a loss (daily: at once when detected; practice:
    // when the player gives up on the lose window).
    void GameLoseStatisticsSave();

    // ---- Queries ----

    int GetCurLineIndex(WordPos wordPos) const;
    int GetGuessCount(WordPos wordPos) const;
    int GetWordResult(WordPos wordPos) const;
    void SetWordResult(WordPos wordPos, int result);
    int GetCorrectWordNum() const;
    int GetMaxGuessCount() const;
    int GetMaxTopGuessCount() const;
    int GetMaxBottomGuessCount() const;
    // The four words joined with "," in board order; "" without words.
    std::string GetAnwsers() const;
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
    // The hidden word of the board, "" when none.
    std::string GetWord(WordPos wordPos) const;

    // The running game for SaveManager: the mode, and every board with a
    // word with the texts of all its rows.
    GameMode GetSaveGameMode() const override { return mGameMode; }
    std::vector<WordPosData> GetSaveGameBoards() const override;

    // ---- Properties ----

    GameMode GetGameMode() const { return mGameMode; }
    void SetGameMode(GameMode mode) { mGameMode = mode; }
    bool GetTyping() const { return mTyping; }
    void SetTyping(bool typing) { mTyping = typing; }
    GameState GetGameState() const { return mGameState; }
    void SetGameState(GameState state) { mGameState = state; }
    // Playing time of this game; the game screen adds the frame time while
    // the state is Running.
    float GetGameTime() const { return mGameTime; }
    void SetGameTime(float seconds) { mGameTime = seconds; }
    int GetGuessCount() const { return mGuessCount; }
    void SetGuessCount(int count) { mGuessCount = count; }
    GameType GetGameType() const { return mGameType; }
    void SetGameType(GameType type) { mGameType = type; }
    const std::map<WordPos, std::string>& GetRandWordDict() const { return mRandWordDict; }
    const std::map<WordPos, std::vector<Orvane::UI::Line*>>& GetLinesDict() const { return mLinesDict; }
    int GetCardIndexWhenEnterLevel() const { return cardIndexWhenEnterLevel; }

    // Back to the values of a fresh manager, timers and subscriptions
    // dropped. Tests only.
    void ResetForTests();

private:
    friend class Orvane::Singleton<GameManager>;
    GameManager();

    void PlaceWords(const std::vector<std::string>& words);
    void StartFollowingFirstRows();
    void RestoreBoard(const WordPosData& board);
    void RestoreRows(WordPos wordPos, const std::vector<std::string>& words, bool solved);
    void RestoreKeyStates(WordPos wordPos, const std::vector<std::string>& words);
    void ReviveBoard(WordPos wordPos);
    void OnGameWin();
    void OnLoseTimer();
    void WinStatisticsSave();
    void OpenStatisticsWindow();

    std::map<WordPos, std::string> mRandWordDict;
    GameMode mGameMode = GameMode::Practice;
    bool mTyping = true;
    std::map<WordPos, std::vector<Orvane::UI::Line*>> mLinesDict;
    std::map<WordPos, int> mLineIndexDict;
    std::map<WordPos, int> mGuessCountDict;
    std::map<WordPos, int> mWordResultDict;
    GameState mGameState = GameState::None;
    float mGameTime = 0;
    int mGuessCount = 0;
    GameType mGameType = GameType::None;
    int cardIndexWhenEnterLevel = -1;

    Engine::TimerHandle mWinTimer;
    Engine::TimerHandle mLoseTimer;
    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace OrvaneGame
