#pragma once

#include "app/Mediator.h"
#include "engine/SubscriptionBag.h"

namespace Orvane::UI {

class GameLoseView;

// The lose window's buttons: revive and give up.
class GameLoseViewMediator : public Mediator {
public:
    static constexpr const char* NAME = "GameLoseViewMediator";

    explicit GameLoseViewMediator(GameLoseView* view);

    GameLoseView* GetView() const;

    void OnRegister() override;
    void OnRemove() override;

    // The revive needs a rewarded ad, which is not built yet: writes a debug
    // line and leaves the window open.
    void OnReviveClick();
    // Counts the practice loss, clears the save, opens the result window and
    // closes this one.
    void OnGiveUpClick();

private:
    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace Orvane::UI
