#pragma once

#include "core/GameResultViewBase.h"

namespace Orvane::UI {

// The loss of an event level: the boards' counts; the level's boards are
// cleared and it needs a rewarded ad before it is played again. Restart
// asks for that ad; back returns to the map.
//
// Template paths besides the base's: "uiRoot/backLevelBtn" (the base's
// button), "uiRoot/reviveBtn", "uiRoot/hint".
class EventGameLoseView : public GameResultViewBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.EventGameLoseView";

    Engine::Button* reviveBtn = nullptr;
    Engine::GameObject* unsolvedMarks[4] = {};
    // The line over the card, asking for the ad.
    Engine::Text* hint = nullptr;

    EventGameLoseView();
    void OnOpen() override;
    // Also the hint in the theme's colour, readable on the card of either theme.
    void SkinUpdate() override;
};

}  // namespace Orvane::UI
