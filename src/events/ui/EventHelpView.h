#pragma once

#include <vector>

#include "engine/Math.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// Three pages on how events work; the button reads "Continue", "Continue",
// "OK" and the third closes the dialog.
//
// Template paths: "uiRoot/bg", "uiRoot/title", "uiRoot/playInfoIcon",
// "uiRoot/tipsText", "uiRoot/continueBtn", "uiRoot/continueBtn/continueBtnText",
// "uiRoot/dot1".."dot3", "uiRoot/icon1".."icon3".
class EventHelpView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.EventHelpView";
    static constexpr const char* TIPS[] = {
        "To start playing, select a postcard cell. Different colors correspond to different difficulties.",
        "Unlock all the cells to open a unique postcard.",
        "Hurry! The event will only be available for a limited time!"};
    static constexpr int PAGE_COUNT = 3;

    Engine::Image* bg = nullptr;
    Engine::Text* title = nullptr;
    Engine::Image* playInfoIcon = nullptr;
    Engine::Text* tipsText = nullptr;
    Engine::Button* continueBtn = nullptr;
    Engine::Text* continueBtnText = nullptr;
    Engine::Image* dots[PAGE_COUNT] = {};
    Engine::Image* icons[PAGE_COUNT] = {};
    Engine::Color mSelectedColor{0.25f, 0.53f, 0.93f, 1};
    Engine::Color mUnselectedColor{0.93f, 0.93f, 0.93f, 1};
    int index = 0;
    std::vector<Engine::Image*> allImages;

    EventHelpView();
    void OnInit() override;
    void OnOpen() override;
    void SkinUpdate() override;
    void ShowPage(int page);
    // Next page, or close on the last.
    void OnContinue();
};

}  // namespace Orvane::UI
