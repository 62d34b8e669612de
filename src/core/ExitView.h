#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Asks whether to leave the game: the game screen opens it on the back key
// when no other window is open. OK quits through the application's quit
// handling, Cancel closes it; the back key does nothing while it shows.
//
// Template paths: "uiRoot/bg", "uiRoot/title", "uiRoot/content",
// "uiRoot/cancelBtn", "uiRoot/okBtn".
class ExitView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.ExitView";

    Engine::Button* cancelBtn = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* content = nullptr;
    std::vector<Engine::Image*> allImages;

    // Declares the elements.
    ExitView();

    void OnInit() override;
    // The standard opening, then the exit question's analytics event.
    void OnOpen() override;
    void SkinUpdate() override;
    void OnBackPressed() override {}
};

}  // namespace Orvane::UI
