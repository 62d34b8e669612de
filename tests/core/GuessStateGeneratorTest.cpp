// The emoji grid of a shared result.

#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/GuessStateGenerator.h"

namespace {

using OrvaneGame::GuessStateGenerator;
using OrvaneGame::GameManager;
using OrvaneGame::WordPos;
using Board = GuessStateGenerator::BoardOutcome;

const std::string kRed = "\xF0\x9F\x9F\xA5";  // U+1F7E5

// The digit, U+FE0F, U+20E3.
std::string Keycap(char digit) { return std::string(1, digit) + "\xEF\xB8\x8F\xE2\x83\xA3"; }

// The list is indexed by the digit itself, and entry 0 is the mark for an unsolved board.
TEST(GuessStateGeneratorTest, NumberEmojisAreTheRedSquareAndTheKeycapDigits) {
    const auto& emojis = GuessStateGenerator::Instance().GetNumEmojis();
    EXPECT_EQ(emojis[0], kRed);
    for (char digit = '1'; digit <= '9'; ++digit) EXPECT_EQ(emojis[static_cast<size_t>(digit - '0')], Keycap(digit));
}

// Boards are laid out two to a row, and each row ends in a line break, the last one included. The
// count of an unsolved board is ignored: nine guesses without a solution still give the red
// square.
TEST(GuessStateGeneratorTest, GridShowsGuessCountsByBoardAndRedForUnsolved) {
    struct Case {
        std::array<Board, 4> boards;
        std::string grid;
    };
    const Case cases[] = {
        {{Board{5, true}, Board{9, true}, Board{7, true}, Board{9, false}},
         Keycap('5') + Keycap('9') + "\n" + Keycap('7') + kRed + "\n"},
        {{Board{4, true}, Board{6, true}, Board{8, true}, Board{9, true}},
         Keycap('4') + Keycap('6') + "\n" + Keycap('8') + Keycap('9') + "\n"},
        // A revived board can take more than nine guesses.
        {{Board{11, true}, Board{10, false}, Board{4, true}, Board{5, true}},
         Keycap('9') + kRed + "\n" + Keycap('4') + Keycap('5') + "\n"},
        {{Board{}, Board{}, Board{}, Board{}}, kRed + kRed + "\n" + kRed + kRed + "\n"},
    };
    // In the third case 11 guesses on a solved board are shown as 9, the highest keycap, while a
    // default Board counts as unsolved.
    for (const Case& c : cases) EXPECT_EQ(GuessStateGenerator::Instance().GetGuessCountEmoji(c.boards), c.grid);
}

// Repeats the first case of the table through the GameManager singleton, which is reset before and
// after so that no counts leak between tests.
TEST(GuessStateGeneratorTest, GridOfTheGameBeingPlayedReadsTheBoardsOfGameManager) {
    GameManager& game = GameManager::Instance();
    game.ResetForTests();
    game.ResetGuessCount();
    game.ResetGameResult();
    const std::pair<WordPos, int> guesses[] = {
        {WordPos::LeftTop, 5}, {WordPos::RightTop, 9}, {WordPos::LeftBottom, 7}, {WordPos::RightBottom, 9}};
    for (const auto& [board, count] : guesses) {
        for (int i = 0; i < count; ++i) game.RecordGuessCount(board);
        // The last board gets its nine guesses but no result, so it must come out red.
        if (board != WordPos::RightBottom) game.SetWordResult(board, GameManager::RESULT_SOLVED);
    }
    EXPECT_EQ(GuessStateGenerator::Instance().GetGuessCountEmoji(),
              Keycap('5') + Keycap('9') + "\n" + Keycap('7') + kRed + "\n");
    game.ResetForTests();
}

}  // namespace
