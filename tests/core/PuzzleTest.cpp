// The rules of a four-board game on the Puzzle value alone: no scene, no
// screen, no saves.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/WordPosData.h"
#include "core/Puzzle.h"

namespace {

using OrvaneGame::BOARD_ORDER;
using OrvaneGame::Puzzle;
using OrvaneGame::PuzzleBoard;
using OrvaneGame::WordPos;
using OrvaneGame::WordPosData;
using Marks = std::vector<int>;
using Outcome = Puzzle::Outcome;

// In board order: LeftTop, RightTop, LeftBottom, RightBottom.
const std::vector<std::string> WORDS = {"MOUTH", "ABBEY", "PLUSH", "CRANE"};
// Guesses that match none of the words.
const std::vector<std::string> MISSES = {"FIGHT", "BRAIN", "CLOUD", "GHOST", "DWARF",
                                         "QUICK", "JUMPY", "WALTZ", "VIXEN", "ZEBRA"};

// The words are placed in board order, so WORDS[i] is the answer of BOARD_ORDER[i]; several tests
// rely on this pairing.
Puzzle NewGame() {
    Puzzle puzzle;
    puzzle.PlaceWords(WORDS);
    return puzzle;
}

// ---- Letter marks ----

struct MarkCase {
    // The answer comes first here, but CompareWord takes the guess first. Marks are 2 for in
    // place, 1 for elsewhere and 0 for absent.
    const char* answer;
    const char* guess;
    Marks marks;
};

class CompareWordTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CompareWordTest, MarksEachLetterOnce) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(Puzzle::CompareWord(c.guess, c.answer), c.marks) << c.guess << " against " << c.answer;
    // Only the static form is checked for the three-letter answer; the rest of the test puts the
    // answer on a board of five-letter rows.
    if (std::string(c.answer).size() != 5) return;
    // The board form gives the same marks for a five-letter word.
    Puzzle puzzle;
    // A game needs four words, so MOUTH fills the boards this case does not look at.
    puzzle.PlaceWords({c.answer, "MOUTH", "MOUTH", "MOUTH"});
    EXPECT_EQ(puzzle.CompareWord(c.guess, WordPos::LeftTop), c.marks) << c.guess << " on a board of " << c.answer;
}

// For BOBBY against ABBEY, the B at index 2 and the Y are in place and take their letters first.
// The B at index 0 then takes the remaining B of the answer, so the B at index 3 finds none and
// gets 0.
INSTANTIATE_TEST_SUITE_P(
    Words, CompareWordTest,
    ::testing::Values(
        // The first B takes the second B of the word; later B's find none left.
        MarkCase{"ABBEY", "BABES", {1, 1, 2, 2, 0}}, MarkCase{"ABBEY", "BOBBY", {1, 0, 2, 0, 2}},
        // The final E is green, so the earlier E's find no E left.
        MarkCase{"CRANE", "EERIE", {0, 0, 1, 0, 2}},
        // A green later in the guess still takes its copy first.
        MarkCase{"ABBEY", "KEBAB", {0, 1, 2, 1, 1}}, MarkCase{"ERASE", "SPEED", {1, 0, 1, 1, 0}},
        MarkCase{"CRANE", "CRANE", {2, 2, 2, 2, 2}}, MarkCase{"CRANE", "FIGHT", {0, 0, 0, 0, 0}},
        MarkCase{"CRANE", "NACRE", {1, 1, 1, 1, 2}},
        // As many marks as the word has letters.
        MarkCase{"ABC", "ABCDE", {2, 2, 2}}));

// A board without an answer gives -1 for each square, which is distinct from 0, a letter known to
// be absent. The position None is answered the same way instead of failing.
TEST(PuzzleTest, AFreshPuzzleHasNoAnswersAndItsBoardsMarkNothing) {
    Puzzle puzzle;
    EXPECT_EQ(puzzle.GetAnwsers(), "");
    EXPECT_EQ(puzzle.CompareWord("CRANE", WordPos::LeftTop), Marks(5, -1));
    EXPECT_EQ(puzzle.CompareWord("CRANE", WordPos::None), Marks(5, -1));
    EXPECT_FALSE(puzzle.IsInputWord());
    EXPECT_FALSE(puzzle.IsEnterFirstWord());
    EXPECT_EQ(puzzle.GetWordResult(WordPos::LeftTop), PuzzleBoard::RESULT_UNSOLVED);
    EXPECT_FALSE(puzzle.IsGameWin());
    EXPECT_FALSE(puzzle.IsGameLose());
}

TEST(PuzzleTest, BoardMarksRecordTheSolvedBoardOnly) {
    Puzzle puzzle = NewGame();
    EXPECT_EQ(puzzle.GetAnwsers(), "MOUTH,ABBEY,PLUSH,CRANE");
    // Comparing on a board can change it: a matching word records the board as solved. BABES does
    // not match, so the result stays unsolved.
    EXPECT_EQ(puzzle.CompareWord("BABES", WordPos::RightTop), (Marks{1, 1, 2, 2, 0}));
    EXPECT_EQ(puzzle.GetWordResult(WordPos::RightTop), PuzzleBoard::RESULT_UNSOLVED);
    // The lower-case letters equal none of the capitals, so all marks are 0, yet the board counts
    // as solved. Marks alone therefore do not tell whether a board is solved.
    EXPECT_EQ(puzzle.CompareWord("abbey", WordPos::RightTop), Marks(5, 0))
        << "the marks compare as typed; only the solved test ignores case";
    EXPECT_TRUE(puzzle.GetBoard(WordPos::RightTop).IsSolved());
    EXPECT_EQ(puzzle.GetCorrectWordNum(), 1);
}

// ---- Guesses ----

TEST(PuzzleTest, SubmittedWordsAreRefusedOrTakenByEveryOpenBoard) {
    Puzzle puzzle = NewGame();
    // A full copy, so that one comparison can show that refused words leave no trace.
    const Puzzle before = puzzle;
    const std::set<std::string> dictionary = {"FIGHT", "ABBEY", "GHOST"};
    const Puzzle::WordList wordList = [&](const std::string& word) { return dictionary.count(word) > 0; };

    // FIGH is missing from the dictionary too, so this outcome shows that the length is checked
    // before the word list.
    EXPECT_EQ(puzzle.Submit("FIGH", wordList).outcome, Outcome::NotEnoughLetters);
    EXPECT_EQ(puzzle.Submit("XXXXX", wordList).outcome, Outcome::NotInWordList);
    EXPECT_EQ(puzzle, before) << "a refused word changes nothing";

    const Puzzle::GuessResult miss = puzzle.Submit("FIGHT", wordList);
    EXPECT_EQ(miss.outcome, Outcome::Accepted);
    for (size_t i = 0; i < BOARD_ORDER.size(); ++i) {
        // The marks of a result are stored in board order, one entry per board.
        EXPECT_EQ(miss.marks[i], Puzzle::CompareWord("FIGHT", WORDS[i])) << i;
        EXPECT_EQ(puzzle.GetCurLineIndex(BOARD_ORDER[i]), 1);
        EXPECT_EQ(puzzle.GetBoard(BOARD_ORDER[i]).GetRows()[0].word, "FIGHT");
    }
    EXPECT_EQ(puzzle.GetGuessCount(), 4);
    EXPECT_TRUE(puzzle.IsInputWord());
    EXPECT_TRUE(puzzle.IsEnterFirstWord());

    const Puzzle::GuessResult solve = puzzle.Submit("ABBEY", wordList);
    EXPECT_EQ(solve.outcome, Outcome::BoardSolved);
    // RightTop was on row 1 when ABBEY solved it and stays there, while the unsolved LeftTop moves
    // on to row 2.
    EXPECT_EQ(puzzle.GetCurLineIndex(WordPos::RightTop), 1) << "the solving row stays the board's row";
    EXPECT_EQ(puzzle.GetCurLineIndex(WordPos::LeftTop), 2);

    const Puzzle::GuessResult after = puzzle.Submit("GHOST", wordList);
    EXPECT_EQ(after.outcome, Outcome::Accepted);
    // Entry 1 belongs to RightTop. A solved board is skipped, and its entry is empty rather than
    // filled with zeros.
    EXPECT_TRUE(after.marks[1].empty()) << "a solved board takes no further guesses";
    EXPECT_EQ(puzzle.GetGuessCount(WordPos::RightTop), 2);
    EXPECT_EQ(puzzle.GetGuessCount(WordPos::LeftTop), 3);
    // Three boards took 3 guesses and RightTop took 2, which makes 11.
    EXPECT_EQ(puzzle.GetGuessCount(), 11);
    EXPECT_EQ(puzzle.GetMaxGuessCount(), 3);
    EXPECT_EQ(puzzle.GetMaxTopGuessCount(), 3);
    // True after the first word and false again by the third, so it marks a moment and does not
    // stay set.
    EXPECT_FALSE(puzzle.IsEnterFirstWord());
}

TEST(PuzzleTest, LeftTopSolvedByTheFirstGuessStaysOnRowZero) {
    Puzzle puzzle = NewGame();
    EXPECT_EQ(puzzle.Submit("MOUTH").outcome, Outcome::BoardSolved);
    // The solving row stays current, so LeftTop is still at index 0 and IsInputWord answers false
    // although a guess was taken. IsEnterFirstWord does notice the guess, so the two are not
    // interchangeable.
    EXPECT_FALSE(puzzle.IsInputWord());
    EXPECT_TRUE(puzzle.IsEnterFirstWord());
}

TEST(PuzzleTest, AGameWithoutAnyScreenIsLostAfterNineRows) {
    Puzzle puzzle = NewGame();
    // Plays eight of the nine rows; each guess must be accepted without ending the game.
    for (int i = 0; i < PuzzleBoard::ROWS - 1; ++i)
        ASSERT_EQ(puzzle.Submit(MISSES[i]).outcome, Outcome::Accepted) << "guess " << i + 1;
    EXPECT_FALSE(puzzle.IsGameLose());
    EXPECT_EQ(puzzle.Submit(MISSES[8]).outcome, Outcome::Lost);
    EXPECT_TRUE(puzzle.IsGameLose());
    for (WordPos wordPos : BOARD_ORDER) {
        // An index of 9 is one past the last row, so it must not be used to look up a row.
        EXPECT_EQ(puzzle.GetCurLineIndex(wordPos), 9);
        EXPECT_FALSE(puzzle.GetBoard(wordPos).HasRowLeft());
    }
    // A tenth guess is not reported as another loss but as having no board to go to.
    EXPECT_EQ(puzzle.Submit(MISSES[9]).outcome, Outcome::NoBoardOpen);
}

TEST(PuzzleTest, TheFourthBoardSolvedOnItsNinthRowWins) {
    Puzzle puzzle = NewGame();
    // Five misses and three solving words use eight guesses, so CRANE is the ninth and falls on
    // the last row.
    for (int i = 0; i < 5; ++i) puzzle.Submit(MISSES[i]);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(puzzle.Submit(WORDS[i]).outcome, Outcome::BoardSolved);
    EXPECT_EQ(puzzle.Submit(WORDS[3]).outcome, Outcome::Won);
    // The winning row stays current, hence 8 and not the 9 of a lost board. This is what tells a
    // win on the last row from a loss.
    EXPECT_EQ(puzzle.GetCurLineIndex(WordPos::RightBottom), 8);
    EXPECT_FALSE(puzzle.IsGameLose());
    EXPECT_EQ(puzzle.GetMaxGuessCount(), 9);
    EXPECT_EQ(puzzle.Submit(MISSES[5]).outcome, Outcome::NoBoardOpen) << "a won game takes no guess";
}

TEST(PuzzleTest, ABoardUnsolvedAfterItsNinthRowLosesThoughTheOthersAreSolved) {
    Puzzle puzzle = NewGame();
    // Three solving words and five misses fill eight rows of the CRANE board, so the sixth miss is
    // its ninth and last guess.
    for (size_t i = 0; i < 3; ++i) puzzle.Submit(WORDS[i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(puzzle.Submit(MISSES[i]).outcome, Outcome::Accepted);
    EXPECT_EQ(puzzle.Submit(MISSES[5]).outcome, Outcome::Lost);
    EXPECT_EQ(puzzle.GetCurLineIndex(WordPos::RightBottom), 9);
    EXPECT_EQ(puzzle.GetCorrectWordNum(), 3);
}

TEST(PuzzleTest, LetterStatesOnlyRise) {
    Puzzle puzzle = NewGame();
    puzzle.Submit("BRAIN");
    // In BRAIN the B stands at index 0, while ABBEY has its B's at 1 and 2, so the state is 1.
    // MOUTH has no B, which gives 0: states are kept per board.
    EXPECT_EQ(puzzle.GetBoard(WordPos::RightTop).GetLetterState('B'), 1);
    EXPECT_EQ(puzzle.GetBoard(WordPos::LeftTop).GetLetterState('B'), 0);
    puzzle.Submit("KEBAB");  // B in place at 3, elsewhere at 5
    // KEBAB marks one B with 2 and a later one with 1; the higher mark wins within a single guess
    // as well.
    EXPECT_EQ(puzzle.GetBoard(WordPos::RightTop).GetLetterState('B'), 2);
    puzzle.Submit("BOBBY");  // the fourth B is marked absent
    EXPECT_EQ(puzzle.GetBoard(WordPos::RightTop).GetLetterState('B'), 2);
    // Q was in none of the guesses, so it is still unknown, which is -1 and not 0.
    EXPECT_EQ(puzzle.GetBoard(WordPos::RightTop).GetLetterState('Q'), -1);
}

TEST(PuzzleTest, ACopyPlaysOnWithoutTouchingTheOriginal) {
    const Puzzle original = NewGame();
    // The copy must own its boards; shared rows would make the guess below show up in the
    // original.
    Puzzle copy = original;
    copy.Submit("FIGHT");
    EXPECT_EQ(original.GetGuessCount(), 0);
    EXPECT_EQ(original.GetCurLineIndex(WordPos::LeftTop), 0);
    EXPECT_NE(copy, original);
}

// ---- Revive ----

TEST(PuzzleTest, ReviveMovesEveryGuessOfAnUnsolvedBoardUpOneRowAndFreesTheLast) {
    // Nine guesses: BRAIN, ABBEY, CLOUD and six times FIGHT. ABBEY solves RightTop on its second
    // row, and the other three boards run out of rows.
    Puzzle puzzle = NewGame();
    puzzle.Submit("BRAIN");
    puzzle.Submit("ABBEY");
    puzzle.Submit("CLOUD");
    for (int i = 0; i < 6; ++i) puzzle.Submit("FIGHT");
    ASSERT_TRUE(puzzle.IsGameLose());
    // Taken before the revive, to compare the solved board as a whole afterwards.
    const PuzzleBoard solvedBefore = puzzle.GetBoard(WordPos::RightTop);

    const std::vector<WordPos> revived = puzzle.Revive();
    // The returned positions are the unsolved boards in board order.
    EXPECT_EQ(revived, (std::vector<WordPos>{WordPos::LeftTop, WordPos::LeftBottom, WordPos::RightBottom}));
    EXPECT_FALSE(puzzle.IsGameLose());
    EXPECT_EQ(puzzle.GetBoard(WordPos::RightTop), solvedBefore) << "a solved board keeps its rows";
    for (WordPos wordPos : revived) {
        const auto& rows = puzzle.GetBoard(wordPos).GetRows();
        EXPECT_EQ(rows[0].word, "ABBEY") << "BRAIN, the oldest guess, is dropped";
        // The marks have to move up together with their word, or a row would show the colours of
        // its old neighbour.
        EXPECT_EQ(rows[0].marks, Puzzle::CompareWord("ABBEY", puzzle.GetWord(wordPos)));
        EXPECT_EQ(rows[1].word, "CLOUD");
        // Eight guesses remain, in rows 0 to 7, so row 8 is the free one and becomes current.
        EXPECT_EQ(rows[7].word, "FIGHT");
        EXPECT_TRUE(rows[8].IsFree());
        EXPECT_EQ(puzzle.GetCurLineIndex(wordPos), 8);
        // From here on the guess count and the row index differ: 9 guesses were made, but the
        // board stands at row 8.
        EXPECT_EQ(puzzle.GetGuessCount(wordPos), 9) << "guess counts go on";
    }
    // Only the dropped BRAIN had an R: the keys keep what it taught.
    EXPECT_EQ(puzzle.GetBoard(WordPos::LeftTop).GetLetterState('R'), 0);
    // The R of BRAIN is at index 1, as in CRANE, so its state is 2. Working the states out again
    // from the remaining rows would lose it.
    EXPECT_EQ(puzzle.GetBoard(WordPos::RightBottom).GetLetterState('R'), 2);

    // Exactly one more guess per unsolved board.
    EXPECT_EQ(puzzle.Submit("GHOST").outcome, Outcome::Lost);
    EXPECT_EQ(puzzle.GetGuessCount(WordPos::LeftTop), 10);
}

TEST(PuzzleTest, ARevivedGameCanStillBeWon) {
    Puzzle puzzle = NewGame();
    for (size_t i = 0; i < 3; ++i) puzzle.Submit(WORDS[i]);
    // Three solving words and six misses are nine guesses, so only the CRANE board is out of rows
    // when the game is lost.
    for (int i = 0; i < 6; ++i) puzzle.Submit(MISSES[i]);
    ASSERT_TRUE(puzzle.IsGameLose());
    puzzle.Revive();
    EXPECT_EQ(puzzle.Submit(WORDS[3]).outcome, Outcome::Won);
    // The win comes on the tenth guess, so code that reads guess counts must not assume that nine
    // is the limit.
    EXPECT_EQ(puzzle.GetGuessCount(WordPos::RightBottom), 10);
    EXPECT_EQ(puzzle.GetMaxGuessCount(), 10);
}

// ---- Saves ----

TEST(PuzzleTest, ASaveRestoresToTheSameGame) {
    // PLUSH solves LeftBottom with the second guess, so that board saves two words and the others
    // three.
    Puzzle played = NewGame();
    played.Submit("FIGHT");
    played.Submit("PLUSH");
    played.Submit("GHOST");
    const std::vector<WordPosData> save = played.GetSaveBoards();
    ASSERT_EQ(save.size(), 4u);
    EXPECT_EQ(save[2].wordPos, WordPos::LeftBottom);
    EXPECT_EQ(save[2].result, PuzzleBoard::RESULT_SOLVED);
    EXPECT_EQ(save[2].guessCount, 2);
    EXPECT_EQ(save[0].hasGuessedWords, (std::vector<std::string>{"FIGHT", "PLUSH", "GHOST"}));
    EXPECT_EQ(save[2].hasGuessedWords, (std::vector<std::string>{"FIGHT", "PLUSH"}));

    Puzzle restored;
    // Compares the rows and not the whole puzzles, because the current row of a solved board
    // differs after a restore.
    ASSERT_TRUE(restored.Restore(save));
    for (WordPos wordPos : BOARD_ORDER)
        EXPECT_EQ(restored.GetBoard(wordPos).GetRows(), played.GetBoard(wordPos).GetRows());
    EXPECT_EQ(restored.GetCurLineIndex(WordPos::LeftTop), 3);
    // In the played game LeftBottom stays on its solving row, index 1. After a restore the index
    // equals the number of saved words, which is 2.
    EXPECT_EQ(restored.GetCurLineIndex(WordPos::LeftBottom), 2) << "a restored board's index is its saved words";
    // PLUSH has its H in the last place, like MOUTH, so the state 2 must be back after the
    // restore.
    EXPECT_EQ(restored.GetBoard(WordPos::LeftTop).GetLetterState('H'), 2);
    // CRANE solves RightBottom, but LeftTop and RightTop are still open, so the outcome is not yet
    // a win.
    EXPECT_EQ(restored.Submit("CRANE").outcome, Outcome::BoardSolved);
}

TEST(PuzzleTest, ASaveOfMoreWordsThanRowsKeepsTheFirstNineAndHasNoRowLeft) {
    std::vector<WordPosData> save;
    // Each record carries ten words, one more than there are rows, and a guess count of 11, as
    // after a game that went on beyond nine guesses.
    for (size_t i = 0; i < BOARD_ORDER.size(); ++i)
        save.emplace_back(BOARD_ORDER[i], WORDS[i], 11, MISSES, PuzzleBoard::RESULT_UNSOLVED, true);
    Puzzle puzzle;
    ASSERT_TRUE(puzzle.Restore(save));
    const auto& rows = puzzle.GetBoard(WordPos::LeftTop).GetRows();
    EXPECT_EQ(rows[0].word, "FIGHT");
    // VIXEN is the ninth word; ZEBRA, the tenth, has no row and is left out.
    EXPECT_EQ(rows[8].word, "VIXEN");
    // The index stops at the number of rows, while the guess count is taken from the save as it
    // is.
    EXPECT_EQ(puzzle.GetCurLineIndex(WordPos::LeftTop), 9);
    EXPECT_EQ(puzzle.GetGuessCount(WordPos::LeftTop), 11);
    EXPECT_TRUE(puzzle.IsGameLose());
    EXPECT_EQ(puzzle.Submit("GHOST").outcome, Outcome::NoBoardOpen);
}

TEST(PuzzleTest, ASaveWithARecordWithoutAnswerIsRefusedAndChangesNothing) {
    Puzzle puzzle = NewGame();
    puzzle.Submit("FIGHT");
    const Puzzle before = puzzle;
    // The records come from a real game, so the one value broken in each step below is the sole
    // reason for the refusal.
    std::vector<WordPosData> save = puzzle.GetSaveBoards();
    // The third record is broken and the two before it are good, so a restore that applied records
    // as it read them would leave the puzzle half changed.
    save[2].answer.clear();
    EXPECT_FALSE(puzzle.Restore(save));
    // Puts the answer back first, so the second refusal is due to the missing position alone.
    save[2].answer = "PLUSH";
    save[3].wordPos = WordPos::None;
    EXPECT_FALSE(puzzle.Restore(save));
    // One comparison after both refusals covers the words, rows and counts of the running game.
    EXPECT_EQ(puzzle, before);
}

}  // namespace
