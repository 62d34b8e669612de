#pragma once

#include <array>

// The enumerations of one four-board game. Their numeric values are written
// into saved games, so they must never change.
//
// They live in OrvaneGame, the namespace of the puzzle managers that own the
// game they describe; the player data and the screens use them from there.
namespace OrvaneGame {

// A board of the game. None marks "no board" (an empty save record).
enum class WordPos : int {
    None = 0,
    LeftTop = 1,
    RightTop = 2,
    LeftBottom = 3,
    RightBottom = 4,
};

enum class GameMode : int {
    None = 0,
    Daily = 1,
    Practice = 2,
};

enum class GameType : int {
    None = -1,
    Normal = 0,
    Event = 1,
};

enum class GameState : int {
    None = 0,
    Init = 1,
    Running = 2,
    Lose = 3,
    Win = 4,
    // Declared for completeness of the stored values; no game enters it.
    ChallengeWin = 5,
};

// The one order of the boards: every loop over boards, every list of four
// words and the share grid follow it.
inline constexpr std::array<WordPos, 4> BOARD_ORDER = {
    WordPos::LeftTop,
    WordPos::RightTop,
    WordPos::LeftBottom,
    WordPos::RightBottom,
};

// Whether the value names one of the four boards (not None, not a stray
// number read from a file).
constexpr bool IsBoard(WordPos wordPos) {
    for (WordPos board : BOARD_ORDER)
        if (board == wordPos) return true;
    return false;
}

}  // namespace OrvaneGame
