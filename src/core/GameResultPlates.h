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
    // Reads the boards of the game that just ended from GameManager.
    static void Fill(const std::vector<Engine::Image*>& plates, const std::vector<Engine::Text*>& numTexts);
};

}  // namespace Orvane::UI
