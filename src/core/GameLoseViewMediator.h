#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class GameLoseView;

// The lose window's buttons: revive and give up.
class GameLoseViewMediator : public WindowMediator<GameLoseView> {
public:
    static constexpr const char* NAME = "GameLoseViewMediator";

    explicit GameLoseViewMediator(GameLoseView* view);

    // Asks for the rewarded ad of the revive; the window stays open until
    // the ad's reward revives the game.
    void OnReviveClick();
    // Counts the practice loss, clears the save, opens the result window and
    // closes this one.
    void OnGiveUpClick();

protected:
    void ConnectView(GameLoseView& view) override;
};

}  // namespace Orvane::UI
