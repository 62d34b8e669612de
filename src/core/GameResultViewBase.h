#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// What the two windows at the end of a normal game share: the card in the
// result colour, a plate per board with its guess count (shown only for a
// solved board), the button that goes on, every image of the window for the
// theme swap, and ignoring the back key (the player has to choose).
//
// Template paths: "uiRoot/bg", "uiRoot/nextWordBtn", "uiRoot/<board>Image"
// and "uiRoot/<board>Image/<board>NumText" for the boards "leftTop",
// "rightTop", "leftBottom", "rightBottom".
class GameResultViewBase : public UIWindowBase {
public:
    // The boards' object names, in board order.
    static constexpr const char* BOARD_NAMES[] = {"leftTop", "rightTop", "leftBottom", "rightBottom"};

    Engine::Button* nextWordBtn = nullptr;
    Engine::Text* leftTopNumText = nullptr;
    Engine::Text* rightTopNumText = nullptr;
    Engine::Text* leftBottomNumText = nullptr;
    Engine::Text* rightBottomNumText = nullptr;
    Engine::Image* leftTopImage = nullptr;
    Engine::Image* rightTopImage = nullptr;
    Engine::Image* leftBottomImage = nullptr;
    Engine::Image* rightBottomImage = nullptr;
    Engine::Image* bg = nullptr;
    std::vector<Engine::Image*> allImages;

    // Collects every image of the window.
    void OnInit() override;
    // The card's colour and the theme's sprites.
    void SkinUpdate() override;
    void OnBackPressed() override {}

    // The plates and number texts in board order.
    std::vector<Engine::Image*> Plates() const;
    std::vector<Engine::Text*> NumTexts() const;

protected:
    // nextButtonPath: the button that goes on ("uiRoot/nextWordBtn" in the
    // normal game's windows).
    explicit GameResultViewBase(const char* nextButtonPath = "uiRoot/nextWordBtn");

    // Each board's guess count and its plate, solved or not, from the game
    // that just ended.
    void ShowBoardResults();
};

}  // namespace Orvane::UI
