#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Subject.h"

namespace Engine {
class GameObject;
}

namespace Brickfold::Scripts {

class LoadingPage;

// The game's two stages, standing in for an engine's scenes. The loading
// stage is one root object ("LoadingScene") holding its canvas, camera and
// the loading page. Loading "MainScene" destroys the loading stage (and
// whatever else hangs below its root) and, once the caller has returned
// (Scheduler::Soon, the same frame), builds the
// main stage: the window manager's UI root with its cameras fitted to the
// screen and a main camera; then the scene-loaded stream hears the name.
// Objects outside the stage roots (scene-object singletons, GameEntry)
// live on.
class StageLoader {
public:
    StageLoader() = delete;

    static constexpr const char* LOADING_SCENE = "LoadingScene";
    static constexpr const char* MAIN_CAMERA = "Main Camera";

    // The screen size in pixels the stages are laid out for.
    static void SetScreenSize(Engine::Vec2 pixels);
    static Engine::Vec2 GetScreenSize();

    // Starts reading the loading page's template and atlas on the asset
    // store's worker (the window opens meanwhile); LoadLoadingStage takes them.
    static void ReadLoadingStageAhead();
    // Builds the loading stage; answers its page, or null when the page's
    // template cannot be loaded (logged).
    static LoadingPage* LoadLoadingStage();
    // Loads a stage by name in single mode (only "MainScene" exists);
    // an unknown name is logged and ignored.
    static void LoadScene(const std::string& sceneName);

    static Engine::Subject<std::string>& OnSceneLoaded();

private:
    static void BuildMainStage();
};

}  // namespace Brickfold::Scripts
