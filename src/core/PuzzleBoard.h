#pragma once

// One board of a four-board game as a plain value: its hidden word, its
// nine rows (each free, or holding a submitted word with its letter marks),
// the index of its current row, the guesses it took, whether it is solved,
// and the best mark each letter has reached on it (what its key shows).
//
// It knows no screen: Puzzle plays the four boards by the rules, and
// GameManager draws them on the rows and keys. Copy it freely.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/ConstDefine.h"
#include "app/GameTypes.h"
#include "app/WordPosData.h"

namespace OrvaneGame {

class PuzzleBoard {
public:
    // Guess rows of a board; a board whose current row index reaches it has
    // no row left.
    static constexpr int ROWS = Brickfold::Scripts::ConstDefine::MAX_GUESS_COUNT;
    // Board result values, as stored in saved games.
    static constexpr int RESULT_UNSOLVED = 1;
    static constexpr int RESULT_SOLVED = 0;

    // A row: free (no word), or a submitted word with one mark per letter.
    struct Row {
        std::string word;
        std::vector<int> marks;

        bool IsFree() const { return word.empty(); }
        friend bool operator==(const Row&, const Row&) = default;
    };

    // The letter marks of guess against answer for the first `count`
    // letters (-1 beyond either word). Two passes: a letter in place is 2,
    // a letter the answer lacks is 0; then, left to right, a letter elsewhere
    // in the answer is 1 while the answer holds more copies of it than the
    // guess has marked 1 or 2 so far (greens anywhere count first), else 0.
    static std::vector<int> MarkLetters(const std::string& guess, const std::string& answer, size_t count);

    PuzzleBoard() = default;
    explicit PuzzleBoard(std::string word);

    const std::string& GetWord() const { return mWord; }
    bool HasWord() const { return !mWord.empty(); }
    const std::array<Row, ROWS>& GetRows() const { return mRows; }
    int GetLineIndex() const { return mLineIndex; }
    void SetLineIndex(int index) { mLineIndex = index; }
    int GetGuessCount() const { return mGuessCount; }
    void SetGuessCount(int count) { mGuessCount = count; }
    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    bool IsSolved() const { return mResult == RESULT_SOLVED; }
    // Whether the current row index still names one of the rows.
    bool HasRowLeft() const { return mLineIndex >= 0 && mLineIndex < ROWS; }
    // Whether a guess lands here: unsolved with a row left.
    bool TakesGuesses() const { return !IsSolved() && HasRowLeft(); }

    // The best mark the letter (A to Z) has reached on this board, -1 when
    // none. It only rises, and a revive keeps it: a key keeps what it
    // learnt from a guess that has scrolled away.
    int GetLetterState(char letter) const;

    // Five marks of the guess (all -1 when the board has no word); the
    // board is solved when the guess is its word, ignoring case.
    std::vector<int> CompareWord(const std::string& guess);
    // True when the board has a word equal to the guess, ignoring case.
    bool CorrectAnswer(const std::string& guess) const;
    void RecordGuessCount() { ++mGuessCount; }
    void NextLine() { ++mLineIndex; }

    // The board's share of an accepted guess: counted, marked, written on
    // the current row with its marks (the letter states rise), and the
    // board moves to its next row unless the guess solved it. Returns the
    // marks. A board without a row left only counts and marks it.
    std::vector<int> EnterGuess(const std::string& guess);

    // One more row: every guess moves up one row, the oldest is dropped,
    // the last row is free and current.
    void Revive();

    // The board of a save record: its word, result and guess count, and its
    // saved words on the rows from the top, marked again. The row index is
    // the number of saved words, so a record of more words than rows keeps
    // the first nine and leaves the board without a row left.
    void Restore(const WordPosData& saved);
    // The record a save takes: the words of the submitted rows top to
    // bottom, the guess count and the result; Restore takes it back.
    WordPosData ToSaveData(WordPos wordPos) const;

    friend bool operator==(const PuzzleBoard&, const PuzzleBoard&) = default;

private:
    void RaiseLetterStates(const std::string& guess, const std::vector<int>& marks);

    std::string mWord;
    std::array<Row, ROWS> mRows;
    int mLineIndex = 0;
    int mGuessCount = 0;
    int mResult = RESULT_UNSOLVED;
    std::array<signed char, 26> mLetterStates = MakeUnmarkedLetters();

    static constexpr std::array<signed char, 26> MakeUnmarkedLetters() {
        std::array<signed char, 26> states{};
        states.fill(static_cast<signed char>(Brickfold::Scripts::ConstDefine::NOT_MARKED));
        return states;
    }
};

}  // namespace OrvaneGame
