#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class GameLoseView;

// The lose window's buttons: revive, give up, and the card aside and back.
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

    // The card aside (true) or back (false).
    void SetAside(bool aside);

protected:
    void ConnectView(GameLoseView& view) override;
};

}  // namespace Orvane::UI
