#pragma once

#include <string>
#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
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

    GameLoseView() { uiType = UIType::PopUp; }

    void OnInit() override;
    // Plays the lose sound and fills the plates and guess counts.
    void OnOpen() override;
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
    std::vector<std::string> mMissingElements;
    bool mElementsBound = false;
};

}  // namespace Orvane::UI
