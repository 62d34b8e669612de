/*
 * Scores guesses against a board's hidden word and keeps the rows, letter states, counters and
 * result in step. EnterGuess is the play path: it counts the guess, lets CompareWord mark it and
 * set the result, raises the letter states, then writes the row and moves on. Restore sends saved
 * words through the same CompareWord and RaiseLetterStates, so marks and letter states are worked
 * out again rather than saved. MarkLetters compares letters exactly as written, while
 * CorrectAnswer ignores case.
 */
#include "core/PuzzleBoard.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace OrvaneGame {

namespace {

using Brickfold::Scripts::ConstDefine;

std::string ToUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsMarked(int mark) {
    return mark >= ConstDefine::NOT_IN_WORD_STATE && mark <= ConstDefine::IN_WORD_RIGHT_POS_STATE;
}

// Gives -1 for anything outside 'A' to 'Z', lower case included, so a caller must test for a
// negative index before using it on the letter states.
int LetterIndex(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1; }

}  // namespace

std::vector<int> PuzzleBoard::MarkLetters(const std::string& guess, const std::string& answer, size_t count) {
    std::vector<int> marks(count, ConstDefine::NOT_MARKED);
    const size_t letters = std::min({count, guess.size(), answer.size()});
    for (size_t i = 0; i < letters; ++i) {
        if (answer.find(guess[i]) == std::string::npos)
            marks[i] = ConstDefine::NOT_IN_WORD_STATE;
        else if (guess[i] == answer[i])
            marks[i] = ConstDefine::IN_WORD_RIGHT_POS_STATE;
    }
    // A letter elsewhere in the word is yellow only while the word still has
    // a copy of it not taken by a green anywhere or a yellow to its left.
    for (size_t i = 0; i < letters; ++i) {
        if (marks[i] != ConstDefine::NOT_MARKED) continue;
        const char letter = guess[i];
        const auto inAnswer = std::count(answer.begin(), answer.end(), letter);
        long taken = 0;
        // Letters still unmarked hold -1 and are not counted here. For the guess HELLO against
        // WORLD, the L in place at index 3 is already 2, so the L at index 2 finds one copy and
        // one taken and gets 0; the O finds one copy and none taken and gets 1. The marks are 0 0
        // 0 2 1.
        for (size_t j = 0; j < guess.size() && j < marks.size(); ++j)
            if (guess[j] == letter && marks[j] >= ConstDefine::IN_WORD_WRONG_POS_STATE) ++taken;
        marks[i] = inAnswer > taken ? ConstDefine::IN_WORD_WRONG_POS_STATE : ConstDefine::NOT_IN_WORD_STATE;
    }
    return marks;
}

PuzzleBoard::PuzzleBoard(std::string word) : mWord(std::move(word)) {}

int PuzzleBoard::GetLetterState(char letter) const {
    const int index = LetterIndex(letter);
    return index < 0 ? ConstDefine::NOT_MARKED : mLetterStates[index];
}

std::vector<int> PuzzleBoard::CompareWord(const std::string& guess) {
    if (!HasWord()) return std::vector<int>(ConstDefine::WORD_LEN, ConstDefine::NOT_MARKED);
    std::vector<int> marks = MarkLetters(guess, mWord, ConstDefine::WORD_LEN);
    // Only ever sets the solved result: a wrong guess leaves mResult as it was, which Restore
    // relies on to keep the saved result.
    if (CorrectAnswer(guess)) mResult = RESULT_SOLVED;
    return marks;
}

bool PuzzleBoard::CorrectAnswer(const std::string& guess) const {
    return HasWord() && ToUpper(guess) == ToUpper(mWord);
}

std::vector<int> PuzzleBoard::EnterGuess(const std::string& guess) {
    RecordGuessCount();
    std::vector<int> marks = CompareWord(guess);
    RaiseLetterStates(guess, marks);
    // The row must be written before NextLine, while mLineIndex still names the row of this guess.
    // The test keeps the index inside mRows once the rows are used up.
    if (HasRowLeft()) mRows[mLineIndex] = Row{guess, marks};
    if (!CorrectAnswer(guess)) NextLine();
    return marks;
}

void PuzzleBoard::RaiseLetterStates(const std::string& guess, const std::vector<int>& marks) {
    for (size_t i = 0; i < guess.size() && i < marks.size(); ++i) {
        const int index = LetterIndex(guess[i]);
        if (index < 0 || !IsMarked(marks[i])) continue;
        signed char& state = mLetterStates[index];
        // A later, lower mark cannot pull a letter back: a letter at 1 stays there when a spare
        // copy of it is marked 0, since 0 >= 1 fails.
        if (state != ConstDefine::IN_WORD_RIGHT_POS_STATE && marks[i] >= state)
            state = static_cast<signed char>(marks[i]);
    }
}

void PuzzleBoard::Revive() {
    std::move(mRows.begin() + 1, mRows.end(), mRows.begin());
    // The move leaves the last row's strings and marks in an unspecified state, so it is replaced
    // with an empty row for IsFree to be true.
    mRows.back() = Row{};
    mLineIndex = ROWS - 1;
}

void PuzzleBoard::Restore(const WordPosData& saved) {
    *this = PuzzleBoard(saved.answer);
    // Bounds the writes to mRows. With nine rows, eleven saved words restore the first nine and
    // set the row index to 9, for which HasRowLeft is false.
    const size_t restored = std::min(saved.hasGuessedWords.size(), static_cast<size_t>(ROWS));
    mLineIndex = static_cast<int>(restored);
    mResult = saved.result;
    // Copied, not recounted: the loop below calls CompareWord, which leaves the guess count alone,
    // instead of EnterGuess, which would raise it.
    mGuessCount = saved.guessCount;
    for (size_t i = 0; i < restored; ++i) {
        const std::string& word = saved.hasGuessedWords[i];
        // Marked as a guess is, so a saved row holding the word solves the
        // board as it did when it was entered.
        std::vector<int> marks = CompareWord(word);
        RaiseLetterStates(word, marks);
        mRows[i] = Row{word, std::move(marks)};
    }
}

WordPosData PuzzleBoard::ToSaveData(WordPos wordPos) const {
    std::vector<std::string> words;
    words.reserve(mRows.size());
    for (const Row& row : mRows)
        if (!row.IsFree()) words.push_back(row.word);
    return WordPosData(wordPos, mWord, mGuessCount, std::move(words), mResult, true);
}

}  // namespace OrvaneGame
