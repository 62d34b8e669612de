#pragma once

#include <string>
#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Opens after a lost practice game: the per-board result and the choice of
// a revive (one more row per unsolved board, for a rewarded ad) or giving up.
// Elements are found by name below the window object.
class GameLoseView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.GameLoseView";

    Engine::Button* nextWordBtn = nullptr;
    Engine::Button* reviveBtn = nullptr;
    Engine::Text* leftTopNumText = nullptr;
    Engine::Text* rightTopNumText = nullptr;
    Engine::Text* leftBottomNumText = nullptr;
    Engine::Text* rightBottomNumText = nullptr;
    Engine::Image* leftTopImage = nullptr;
    Engine::Image* rightTopImage = nullptr;
    Engine::Image* leftBottomImage = nullptr;
    Engine::Image* rightBottomImage = nullptr;
    std::vector<Engine::Image*> allImages;
    // The card behind the plates, and the marks ("?") shown on the plates
    // of the boards that were not solved, in board order.
    Engine::Image* bg = nullptr;
    std::vector<Engine::GameObject*> unsolvedMarks;

    GameLoseView() { uiType = UIType::PopUp; }

    void OnInit() override;
    // Plays the lose sound and fills the plates, guess counts and marks.
    void OnOpen() override;
    // The card's theme colour (that of the result window) and the theme
    // sprites.
    void SkinUpdate() override;
    // The player has to choose: revive or give up.
    void OnBackPressed() override {}

    // Finds the elements by name, once (the mediator, registered before
    // the window's own initialisation, may ask first).
    void BindElements();
    // Names of the elements the template lacked when the window was created.
    const std::vector<std::string>& GetMissingElements() const { return mMissingElements; }

    std::vector<Engine::Image*> Plates() const;
    std::vector<Engine::Text*> NumTexts() const;

private:
    void ShowUnsolvedMarks();

    std::vector<std::string> mMissingElements;
    bool mElementsBound = false;
};

}  // namespace Orvane::UI
