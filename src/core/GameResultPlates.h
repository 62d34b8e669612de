#pragma once

#include <vector>

#include "engine/Math.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// The per-board result both end-of-game windows show: each board's guess
// count in its number text, shown only for a solved board, and its plate
// by solved or not. Boards in board order.
class GameResultPlates {
public:
    static constexpr const char* SOLVED_PLATE_SPRITE = "tex_win_word_bg";
    static constexpr const char* UNSOLVED_PLATE_SPRITE = "tex_lose_word_bg";
    // Shown by a plate whose sprite is not in the atlas.
    static constexpr Engine::Color SOLVED_PLATE_COLOR{0.498f, 0.662f, 0.356f};
    static constexpr Engine::Color UNSOLVED_PLATE_COLOR{0.85f, 0.33f, 0.31f};

    // Reads the boards of the game that just ended from GameManager.
    static void Fill(const std::vector<Engine::Image*>& plates, const std::vector<Engine::Text*>& numTexts);
};

}  // namespace Orvane::UI
