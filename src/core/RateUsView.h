#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Asks once in a career whether the player enjoys the game: thumbs-up
// starts the store's review flow, thumbs-down and close only close the
// dialog, the back key does nothing. The win screen opens it while the
// rating is due (RateController::CheckRateOpen).
//
// Template paths: "uiRoot/bg", "uiRoot/title", "uiRoot/content",
// "uiRoot/closeBtn", "uiRoot/downVoteBtn", "uiRoot/upVoteBtn".
class RateUsView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.RateUsView";

    Engine::Button* closeBtn = nullptr;
    Engine::Button* downVoteBtn = nullptr;
    Engine::Button* upVoteBtn = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* content = nullptr;
    std::vector<Engine::Image*> allImages;

    // Declares the elements.
    RateUsView();

    void OnInit() override;
    void SkinUpdate() override;
    void OnBackPressed() override {}
};

}  // namespace Orvane::UI
