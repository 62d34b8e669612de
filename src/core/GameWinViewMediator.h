#pragma once

#include "app/Mediator.h"
#include "engine/SubscriptionBag.h"

namespace Orvane::UI {

class GameWinView;

// The result window's buttons: share and the next game.
class GameWinViewMediator : public Mediator {
public:
    static constexpr const char* NAME = "GameWinViewMediator";

    explicit GameWinViewMediator(GameWinView* view);

    GameWinView* GetView() const;

    void OnRegister() override;
    void OnRemove() override;

    // Sharing is not built yet: writes a debug line.
    void OnShareClick();
    // Daily: closes the window and switches to practice. Otherwise closes it
    // and starts the next game.
    void OnNextWordClick();

private:
    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace Orvane::UI
