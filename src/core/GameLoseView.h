#pragma once

#include <array>

#include "core/GameResultViewBase.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Opens after a lost practice game: the per-board result and the choice of
// a revive (one more row per unsolved board, for a rewarded ad) or giving up.
class GameLoseView : public GameResultViewBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.GameLoseView";

    Engine::Button* reviveBtn = nullptr;
    // The marks ("?") shown on the plates of the boards that were not
    // solved, in board order.
    std::array<Engine::GameObject*, 4> unsolvedMarks{};

    // Declares the elements.
    GameLoseView();

    // The line above the buttons ("uiRoot/hint").
    Engine::Text* hint = nullptr;

    // Plays the lose sound and fills the plates, guess counts and marks.
    void OnOpen() override;
    // Also the hint in the theme's colour.
    void SkinUpdate() override;

private:
    void ShowUnsolvedMarks();
};

}  // namespace Orvane::UI
