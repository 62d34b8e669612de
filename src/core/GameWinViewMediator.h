#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class GameWinView;

// The result window's buttons: share, the next game, and the card aside
// and back.
class GameWinViewMediator : public WindowMediator<GameWinView> {
public:
    static constexpr const char* NAME = "GameWinViewMediator";

    explicit GameWinViewMediator(GameWinView* view);

    // Shares the result: its picture and emoji grid (ShareComponent).
    void OnShareClick();
    // Daily: closes the window and switches to practice. Otherwise closes it
    // and starts the next game.
    void OnNextWordClick();

    // The card aside (true) or back (false).
    void SetAside(bool aside);

protected:
    void ConnectView(GameWinView& view) override;
};

}  // namespace Orvane::UI
