#pragma once

// The rules and the state of one four-board game as a plain, copyable value:
// the four boards in board order (PuzzleBoard: word, rows with their marks,
// row index, guess count, result) and the guesses the game took. A guess is
// entered on every board that is unsolved and has a row left; a board is
// solved when a guess equals its word; the game is won when all four are
// solved and lost as soon as a board has used its nine rows.
//
// It knows no screen, no saves and no player: GameManager owns one, runs the
// game's flow around it and draws it on the rows and keys. A rule test needs
// nothing but this value.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/WordPosData.h"
#include "core/PuzzleBoard.h"

namespace OrvaneGame {

class Puzzle {
public:
    // What a submitted word did, refusals first.
    enum class Outcome {
        // Refused: shorter than a word.
        NotEnoughLetters,
        // Refused: no board takes guesses (no game, or a won one).
        NoBoardOpen,
        // Refused: the word list lacks it.
        NotInWordList,
        // Taken by every open board, none solved.
        Accepted,
        // Taken, and it solved at least one board.
        BoardSolved,
        // It solved the last unsolved board.
        Won,
        // A board has no row left and the game is not won.
        Lost,
    };

    struct GuessResult {
        Outcome outcome = Outcome::NoBoardOpen;
        // The marks each board gave, in board order; empty for a board that
        // did not take the guess.
        std::array<std::vector<int>, 4> marks;

        bool IsAccepted() const { return outcome >= Outcome::Accepted; }
    };

    // Answers whether a word may be guessed at all.
    using WordList = std::function<bool(const std::string&)>;

    // The marks of any guess against any word, as many as the word has
    // letters; no side effect.
    static std::vector<int> CompareWord(const std::string& guess, const std::string& answer);

    // A new game: the first four words become the words of the boards in
    // board order; rows, counts and results start afresh.
    void PlaceWords(const std::vector<std::string>& words);
    // No words, every board on row 0, no guesses, all unsolved.
    void Reset() { *this = Puzzle(); }

    // A whole guess: refused when shorter than a word, when no board takes
    // it or when wordList (if given) lacks it; otherwise entered on each
    // open board in board order.
    GuessResult Submit(const std::string& word, const WordList& wordList = {});
    // One board's share of an accepted guess (PuzzleBoard::EnterGuess) and
    // one more guess for the game. Returns the marks.
    std::vector<int> EnterGuess(WordPos wordPos, const std::string& word);

    // The board form of the marking: five marks, all -1 for a board without
    // a word; records the board as solved when the guess is its word.
    std::vector<int> CompareWord(const std::string& guess, WordPos wordPos);
    bool CorrectAnswer(const std::string& guess, WordPos wordPos) const;
    // One more guess for the game and for the board.
    void RecordGuessCount(WordPos wordPos);
    void NextLine(WordPos wordPos);
    bool IsGameWin() const;
    // True when a board has no row left.
    bool IsGameLose() const;

    // Every unsolved board gets one more row (PuzzleBoard::Revive); solved
    // boards keep theirs. Returns the revived boards in board order.
    std::vector<WordPos> Revive();
    // The game of a save, one record per board. Refused (false, the value
    // unchanged) when the save is not restorable.
    bool Restore(const std::vector<WordPosData>& boards);
    // False when a record has no word or names no board.
    static bool IsRestorable(const std::vector<WordPosData>& boards);
    // What a save holds: the boards that have a word, in board order.
    std::vector<WordPosData> GetSaveBoards() const;

    // The board, or an empty one for a value that names no board.
    const PuzzleBoard& GetBoard(WordPos wordPos) const;
    const std::array<PuzzleBoard, 4>& GetBoards() const { return mBoards; }

    int GetCurLineIndex(WordPos wordPos) const { return GetBoard(wordPos).GetLineIndex(); }
    int GetGuessCount(WordPos wordPos) const { return GetBoard(wordPos).GetGuessCount(); }
    int GetWordResult(WordPos wordPos) const { return GetBoard(wordPos).GetResult(); }
    void SetWordResult(WordPos wordPos, int result);
    std::string GetWord(WordPos wordPos) const { return GetBoard(wordPos).GetWord(); }
    // The words of the boards that have one.
    std::map<WordPos, std::string> GetRandWordDict() const;
    int GetCorrectWordNum() const;
    // The largest board guess count: the number of guesses the game took.
    int GetMaxGuessCount() const;
    int GetMaxTopGuessCount() const;
    int GetMaxBottomGuessCount() const;
    // The words joined with "," in board order; "" without words.
    std::string GetAnwsers() const;
    // True once the LeftTop board has left its first row.
    bool IsInputWord() const;
    // True when more than two boards are on row 1.
    bool IsEnterFirstWord() const;
    // Guesses the game took, once per board that took each.
    int GetGuessCount() const { return mGuessCount; }
    void SetGuessCount(int count) { mGuessCount = count; }
    void ResetLineIndex();
    void ResetGuessCount();
    void ResetGameResult();

    friend bool operator==(const Puzzle&, const Puzzle&) = default;

private:
    // Null for a value that names no board.
    PuzzleBoard* FindBoard(WordPos wordPos);

    std::array<PuzzleBoard, 4> mBoards;
    int mGuessCount = 0;
};

}  // namespace OrvaneGame
