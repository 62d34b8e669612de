#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Tells the player that an event they played has ended; refreshed with the
// event's name. Closing it lets the next event's start dialog follow.
//
// Template paths: "uiRoot/bg", "uiRoot/title", "uiRoot/okBtn",
// "uiRoot/desc1", "uiRoot/desc2", "uiRoot/endImage".
class EventEndView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.EventEndView";

    Engine::Image* bg = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* desc1 = nullptr;
    Engine::Text* desc2 = nullptr;
    Engine::Image* endImage = nullptr;
    std::vector<Engine::Image*> allImages;

    EventEndView();
    void OnInit() override;
    void OnRefresh(const UIObjects& args) override;
    void OnClose() override;
    void SkinUpdate() override;
};

}  // namespace Orvane::UI
