#pragma once

#include "app/Facade.h"

namespace Brickfold::Scripts {

// The game's one facade, made on first use. Everything in the game sends
// and registers through GameFacade::Instance().
class GameFacade : public Orvane::Facade {
public:
    static GameFacade& Instance();

    // Drops every command, mediator and proxy and runs the controller
    // set-up again, so the next world starts from a freshly made facade.
    // AppWorld calls it as a world ends.
    static void ResetForTests();

private:
    GameFacade();

    // The commands the facade binds when it is made.
    void InitializeController();
};

}  // namespace Brickfold::Scripts
