/*
 * Builds the two-line emoji grid of a result, either from given outcomes or from the boards
 * GameManager holds, read in BOARD_ORDER so that they land in the right corners.
 */
#include "core/GuessStateGenerator.h"

#include <algorithm>

#include "app/GameTypes.h"
#include "core/GameManager.h"

namespace OrvaneGame {

std::string GuessStateGenerator::GetGuessCountEmoji(const std::array<BoardOutcome, 4>& boards) const {
    return SymbolOf(boards[0]) + SymbolOf(boards[1]) + "\n" + SymbolOf(boards[2]) + SymbolOf(boards[3]) + "\n";
}

std::string GuessStateGenerator::GetGuessCountEmoji() const {
    const GameManager& game = GameManager::Instance();
    std::array<BoardOutcome, 4> boards;
    for (size_t i = 0; i < BOARD_ORDER.size(); ++i) {
        const WordPos board = BOARD_ORDER[i];
        boards[i] = {game.GetGuessCount(board), game.GetWordResult(board) == GameManager::RESULT_SOLVED};
    }
    return GetGuessCountEmoji(boards);
}

std::string GuessStateGenerator::SymbolOf(const BoardOutcome& board) const {
    if (!board.solved) return UNSOLVED_EMOJI;
    const int last = static_cast<int>(mNumEmojis.size()) - 1;
    // Eleven guesses give index 9. A solved board with a count of 0 gives index 0, which holds the
    // red square too.
    return mNumEmojis[static_cast<size_t>(std::clamp(board.guessCount, 0, last))];
}

}  // namespace OrvaneGame
