#pragma once

#include <vector>

#include "engine/Scheduler.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Opens once per event, when its entry first shows: the title, the event's
// picture and the time left. Start opens the event map.
//
// Template paths: "uiRoot/bg", "uiRoot/title", "uiRoot/close",
// "uiRoot/startBtn", "uiRoot/timerTextLine/timerText",
// "uiRoot/timerTextLine/clock", "uiRoot/desc1",
// "uiRoot/endImage".
class EventStartView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.EventStartView";

    Engine::Image* bg = nullptr;
    Engine::Button* close = nullptr;
    Engine::Button* startBtn = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* timerText = nullptr;
    Engine::Image* timerClock = nullptr;
    Engine::Text* desc1 = nullptr;
    Engine::Image* endImage = nullptr;
    std::vector<Engine::Image*> allImages;
    Engine::TimerHandle mTimer;

    EventStartView();
    void OnInit() override;
    void OnOpen() override;
    void SkinUpdate() override;
};

// The end and start dialogs' event picture "tex_<event>_end": the sprite of
// the events atlas, else the event's banner picture beside its cards;
// hidden when there is neither.
void ShowEventPicture(Engine::Image* image, const std::string& eventName);

}  // namespace Orvane::UI
