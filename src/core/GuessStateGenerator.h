#pragma once

#include <array>
#include <string>

#include "app/Singleton.h"

namespace OrvaneGame {

// The emoji grid of a shared result: for each board the number of guesses
// it took as a keycap digit, or a red square when it was not solved; the
// two upper boards on the first line, the two lower ones on the second.
class GuessStateGenerator : public Orvane::Singleton<GuessStateGenerator> {
public:
    // The red square marks an unsolved board.
    static constexpr const char* UNSOLVED_EMOJI = "\U0001F7E5";

    // One board of the finished game.
    struct BoardOutcome {
        int guessCount = 0;
        bool solved = false;
    };

    // Index 0 the red square, 1 to 9 the keycap digits (digit, U+FE0F,
    // U+20E3).
    const std::array<std::string, 10>& GetNumEmojis() const { return mNumEmojis; }

    // The grid of the boards in board order (left top, right top, left
    // bottom, right bottom); each line ends with a line feed. A guess count
    // is clamped to 0..9, so a revived board that took eleven guesses shows
    // the nine.
    std::string GetGuessCountEmoji(const std::array<BoardOutcome, 4>& boards) const;
    // The grid of the game GameManager holds: each board's guess count and
    // whether its result is solved.
    std::string GetGuessCountEmoji() const;

private:
    friend class Orvane::Singleton<GuessStateGenerator>;
    GuessStateGenerator() = default;

    std::string SymbolOf(const BoardOutcome& board) const;

    std::array<std::string, 10> mNumEmojis = {
        UNSOLVED_EMOJI,
        "1\uFE0F\u20E3",
        "2\uFE0F\u20E3",
        "3\uFE0F\u20E3",
        "4\uFE0F\u20E3",
        "5\uFE0F\u20E3",
        "6\uFE0F\u20E3",
        "7\uFE0F\u20E3",
        "8\uFE0F\u20E3",
        "9\uFE0F\u20E3",
    };
};

}  // namespace OrvaneGame
