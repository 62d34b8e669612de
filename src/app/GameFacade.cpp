#include "app/GameFacade.h"

namespace Brickfold::Scripts {

GameFacade& GameFacade::Instance() {
    // Never destroyed: mediators and proxies may reach other process-wide
    // objects, and nothing should run on them during exit.
    static GameFacade* facade = new GameFacade();
    return *facade;
}

void GameFacade::ResetForTests() {
    GameFacade& facade = Instance();
    facade.ClearAll();
    facade.InitializeController();
}

GameFacade::GameFacade() { InitializeController(); }

void GameFacade::InitializeController() {
    // The start-up commands are bound here once they exist.
}

}  // namespace Brickfold::Scripts
