#pragma once

#include <functional>

namespace Brickfold::Scripts {

// Brings up the asset system on the main thread and then runs the game
// logic action the start-up gave it.
class InitEntry {
public:
    InitEntry() = delete;

    // Keeps the action and starts the asset set-up as a main-thread routine;
    // InitResCompleted follows when the assets are ready.
    static void Init(std::function<void()> gameLogicExecuter);
    // Starts the outside analytics services (LogManager::Init3rdLogSDK),
    // then runs the kept action (once).
    static void InitResCompleted();

    // Forgets a kept action. StartupWorld calls it as a world ends.
    static void ResetForTests();

private:
    static std::function<void()>& GameLogicExecuter();
};

}  // namespace Brickfold::Scripts
