#pragma once

#include <string>

#include "app/MonoSingleton.h"
#include "engine/Subscription.h"

namespace Brickfold::Scripts {

// The object that outlives the loading stage: it loads the main scene and,
// once the scene is there, initialises the managers in their fixed order,
// opens the game screen and, in the same frame once the opening is over,
// starts the first game.
//
// Managers of parts the game does not have yet (ad placement, statistics,
// rating, events, attribution) are not in the order.
class GameEntry : public Orvane::MonoSingleton<GameEntry> {
public:
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr size_t TWEEN_CAPACITY = 500;
    static constexpr size_t SEQUENCE_CAPACITY = 50;

    // Replaces the loading stage with the main scene (StageLoader).
    void LoadGameScene();
    // The main scene is up: tweens, managers, the game screen, and then,
    // in the same frame, the first StartGame.
    void MainSceneLoaded(const std::string& sceneName);

    // True once the first StartGame has been sent (the game is playable).
    bool IsGameStarted() const { return mGameStarted; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void InitManagers();
    void OpenGameScreen();
    void StartFirstGame();
    // The launch parameter of the screen: whether a reminder opened the game.
    static void MarkLaunchFromNotification(bool fromNotification);

    Engine::Subscription mSceneLoaded;
    bool mGameStarted = false;
};

}  // namespace Brickfold::Scripts
