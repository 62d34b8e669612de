/*
 * Runs a guess through four boards and derives the state of the game from theirs. Submit filters
 * the word, passes it to EnterGuess for each open board, then asks IsGameWin and IsGameLose for
 * the outcome. Win and loss are not stored but worked out from the boards on each call; the only
 * state kept beside the boards is the game's guess count. Calls with a position that names no
 * board fall back to an empty board, unmarked results or no change.
 */
#include "core/Puzzle.h"

#include <algorithm>

namespace OrvaneGame {

namespace {

using Brickfold::Scripts::ConstDefine;

// Board order is the order of the enumeration: LeftTop = 1 ... RightBottom = 4.
size_t IndexOf(WordPos wordPos) { return static_cast<size_t>(wordPos) - 1; }

}  // namespace

std::vector<int> Puzzle::CompareWord(const std::string& guess, const std::string& answer) {
    return PuzzleBoard::MarkLetters(guess, answer, answer.size());
}

void Puzzle::PlaceWords(const std::vector<std::string>& words) {
    Reset();
    // Stops at the shorter of the two lists: extra words are ignored, and with fewer than four the
    // remaining boards stay as Reset left them.
    for (size_t i = 0; i < mBoards.size() && i < words.size(); ++i) mBoards[i] = PuzzleBoard(words[i]);
}

Puzzle::GuessResult Puzzle::Submit(const std::string& word, const WordList& wordList) {
    GuessResult result;
    // Only shorter words are refused here; a longer one goes on to the checks below.
    if (word.size() < static_cast<size_t>(ConstDefine::WORD_LEN)) {
        result.outcome = Outcome::NotEnoughLetters;
        return result;
    }
    // The result still holds its default outcome, NoBoardOpen. This comes before the dictionary
    // check, so a finished game never reports an unknown word.
    if (std::none_of(mBoards.begin(), mBoards.end(), [](const PuzzleBoard& board) { return board.TakesGuesses(); }))
        return result;
    if (wordList && !wordList(word)) {
        result.outcome = Outcome::NotInWordList;
        return result;
    }
    bool solvedOne = false;
    for (WordPos wordPos : BOARD_ORDER) {
        // A reference into mBoards, not a copy: EnterGuess changes this same board, so IsSolved
        // below sees the effect of the guess.
        const PuzzleBoard& board = GetBoard(wordPos);
        if (!board.TakesGuesses()) continue;
        result.marks[IndexOf(wordPos)] = EnterGuess(wordPos, word);
        solvedOne = solvedOne || board.IsSolved();
    }
    // The win is tested first because IsGameLose looks only at rows left, not at whether the
    // boards are solved.
    if (IsGameWin())
        result.outcome = Outcome::Won;
    else if (IsGameLose())
        result.outcome = Outcome::Lost;
    else
        result.outcome = solvedOne ? Outcome::BoardSolved : Outcome::Accepted;
    return result;
}

std::vector<int> Puzzle::EnterGuess(WordPos wordPos, const std::string& word) {
    PuzzleBoard* board = FindBoard(wordPos);
    if (board == nullptr) return std::vector<int>(ConstDefine::WORD_LEN, ConstDefine::NOT_MARKED);
    // Counts per board, not per word: a word submitted while four boards are open adds 4.
    ++mGuessCount;
    return board->EnterGuess(word);
}

std::vector<int> Puzzle::CompareWord(const std::string& guess, WordPos wordPos) {
    PuzzleBoard* board = FindBoard(wordPos);
    return board != nullptr ? board->CompareWord(guess)
                            : std::vector<int>(ConstDefine::WORD_LEN, ConstDefine::NOT_MARKED);
}

bool Puzzle::CorrectAnswer(const std::string& guess, WordPos wordPos) const {
    return GetBoard(wordPos).CorrectAnswer(guess);
}

void Puzzle::RecordGuessCount(WordPos wordPos) {
    ++mGuessCount;
    if (PuzzleBoard* board = FindBoard(wordPos)) board->RecordGuessCount();
}

void Puzzle::NextLine(WordPos wordPos) {
    if (PuzzleBoard* board = FindBoard(wordPos)) board->NextLine();
}

bool Puzzle::IsGameWin() const {
    return std::all_of(mBoards.begin(), mBoards.end(), [](const PuzzleBoard& board) { return board.IsSolved(); });
}

bool Puzzle::IsGameLose() const {
    return std::any_of(mBoards.begin(), mBoards.end(), [](const PuzzleBoard& board) { return !board.HasRowLeft(); });
}

std::vector<WordPos> Puzzle::Revive() {
    std::vector<WordPos> revived;
    for (WordPos wordPos : BOARD_ORDER) {
        // The pointer is not checked, so BOARD_ORDER must hold only positions that IsBoard
        // accepts.
        PuzzleBoard& board = *FindBoard(wordPos);
        if (board.IsSolved()) continue;
        board.Revive();
        revived.push_back(wordPos);
    }
    return revived;
}

bool Puzzle::IsRestorable(const std::vector<WordPosData>& boards) {
    return std::all_of(boards.begin(), boards.end(),
                       [](const WordPosData& saved) { return !saved.answer.empty() && IsBoard(saved.wordPos); });
}

bool Puzzle::Restore(const std::vector<WordPosData>& boards) {
    // All records are checked before Reset, so a refusal leaves the current game intact and
    // FindBoard below cannot return null. An empty list passes and leaves a blank game. The game's
    // guess count is 0 afterwards, as the records fill only the boards; SetGuessCount can set it.
    if (!IsRestorable(boards)) return false;
    Reset();
    for (const WordPosData& saved : boards) FindBoard(saved.wordPos)->Restore(saved);
    return true;
}

std::vector<WordPosData> Puzzle::GetSaveBoards() const {
    std::vector<WordPosData> boards;
    for (WordPos wordPos : BOARD_ORDER)
        if (GetBoard(wordPos).HasWord()) boards.push_back(GetBoard(wordPos).ToSaveData(wordPos));
    return boards;
}

const PuzzleBoard& Puzzle::GetBoard(WordPos wordPos) const {
    static const PuzzleBoard kNoBoard;
    // IsBoard must come first: IndexOf subtracts 1 (LeftTop 1 gives 0, RightBottom 4 gives 3), so
    // a value of 0 would wrap to a huge index.
    return IsBoard(wordPos) ? mBoards[IndexOf(wordPos)] : kNoBoard;
}

PuzzleBoard* Puzzle::FindBoard(WordPos wordPos) { return IsBoard(wordPos) ? &mBoards[IndexOf(wordPos)] : nullptr; }

void Puzzle::SetWordResult(WordPos wordPos, int result) {
    if (PuzzleBoard* board = FindBoard(wordPos)) board->SetResult(result);
}

std::map<WordPos, std::string> Puzzle::GetRandWordDict() const {
    std::map<WordPos, std::string> words;
    for (WordPos wordPos : BOARD_ORDER)
        if (GetBoard(wordPos).HasWord()) words[wordPos] = GetBoard(wordPos).GetWord();
    return words;
}

int Puzzle::GetCorrectWordNum() const {
    return static_cast<int>(
        std::count_if(mBoards.begin(), mBoards.end(), [](const PuzzleBoard& board) { return board.IsSolved(); }));
}

int Puzzle::GetMaxGuessCount() const {
    int most = -1;
    for (const PuzzleBoard& board : mBoards) most = std::max(most, board.GetGuessCount());
    return most;
}

int Puzzle::GetMaxTopGuessCount() const {
    return std::max(GetGuessCount(WordPos::LeftTop), GetGuessCount(WordPos::RightTop));
}

int Puzzle::GetMaxBottomGuessCount() const {
    return std::max(GetGuessCount(WordPos::LeftBottom), GetGuessCount(WordPos::RightBottom));
}

std::string Puzzle::GetAnwsers() const {
    std::string answers;
    // The comma depends on the text so far, not on the board's index, so boards without a word
    // leave no stray comma: words on the first and third boards only give "first,third".
    for (const PuzzleBoard& board : mBoards)
        if (board.HasWord()) answers += (answers.empty() ? "" : ",") + board.GetWord();
    return answers;
}

bool Puzzle::IsInputWord() const { return GetCurLineIndex(WordPos::LeftTop) > 0; }

// Counts boards exactly on row 1, so at least three of the four must be there; a board already
// further on does not count.
bool Puzzle::IsEnterFirstWord() const {
    return std::count_if(mBoards.begin(), mBoards.end(),
                         [](const PuzzleBoard& board) { return board.GetLineIndex() == 1; }) > 2;
}

void Puzzle::ResetLineIndex() {
    for (PuzzleBoard& board : mBoards) board.SetLineIndex(0);
}

// Clears the boards' own counts only; mGuessCount keeps its value.
void Puzzle::ResetGuessCount() {
    for (PuzzleBoard& board : mBoards) board.SetGuessCount(0);
}

void Puzzle::ResetGameResult() {
    for (PuzzleBoard& board : mBoards) board.SetResult(PuzzleBoard::RESULT_UNSOLVED);
}

}  // namespace OrvaneGame
