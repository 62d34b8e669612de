#pragma once

#include "core/GameResultViewBase.h"
#include "engine/Scheduler.h"

namespace Orvane::UI {

// The win of an event level: the four words, the guess counts, the card
// zoomed on the cell just won and the event's caption. Continue goes back
// to the map, which uncovers the cell.
//
// Template paths besides the base's: "uiRoot/continueBtn", "uiRoot/shareBtn",
// "uiRoot/eventName", "uiRoot/lightEffect",
// "uiRoot/jigsawMask/jigsawRect" (with "cardImage" and "jigsawGroup/cell0"..),
// "uiRoot/<board>Image/<board>Text".
class EventGameWinView : public GameResultViewBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.EventGameWinView";
    static constexpr float SHOWN_CELL = 418;

    Engine::Button* shareBtn = nullptr;
    Engine::Text* eventName = nullptr;
    Engine::GameObject* lightEffect = nullptr;
    Engine::GameObject* jigsawRect = nullptr;
    Engine::GameObject* jigsawGroup = nullptr;
    Engine::Image* cardImage = nullptr;
    Engine::Text* answers[4] = {};
    Engine::TimerHandle mPromptTimer;

    EventGameWinView();
    void OnOpen() override;
    void OnClose() override;
    void CalJigsawShown();
};

}  // namespace Orvane::UI
