#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class GameWinView;

// The result window's buttons: share and the next game.
class GameWinViewMediator : public WindowMediator<GameWinView> {
public:
    static constexpr const char* NAME = "GameWinViewMediator";

    explicit GameWinViewMediator(GameWinView* view);

    // Shares the result: its picture and emoji grid (ShareComponent).
    void OnShareClick();
    // Daily: closes the window and switches to practice. Otherwise closes it
    // and starts the next game.
    void OnNextWordClick();

protected:
    void ConnectView(GameWinView& view) override;
};

}  // namespace Orvane::UI
