#include "startup/WindowGame.h"

#include <memory>
#include <ostream>
#include <string>

#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/Platform.h"
#include "startup/GameEntry.h"
#include "startup/GameRun.h"
#include "startup/StageLoader.h"
#include "startup/StartupFailure.h"
#include "startup/StartupWorld.h"

namespace Brickfold::Scripts {

int WindowGame::Run(const CommandLine& options, std::ostream& err) {
    Orvane::OrvaneLog::SetEnabled(options.log);
    GameRun::UseLogFile();
    StartupWorld world;
    if (!GameRun::ApplyOptions(options, err)) return 1;

    Engine::AppWindowOptions appOptions;
    appOptions.ReadEnvironment();
    appOptions.iconFile = Engine::AssetStore::Main().GetRoot() / "Icons" / "tessary.png";
    appOptions.placementFile = WINDOW_SETTINGS_FILE;
    appOptions.onScreenSize = [](Engine::Vec2 pixels) { StageLoader::SetScreenSize(pixels); };
    appOptions.isGameScreenShown = [] {
        const GameEntry* entry = GameEntry::Instance();
        return entry != nullptr && entry->IsGameStarted();
    };
    StageLoader::ReadLoadingStageAhead();
    std::unique_ptr<Engine::AppWindow> window = Engine::Platform::Current().MakeWindow(appOptions);
    std::string error = "this platform has no window";
    if (window == nullptr || !window->Open(error)) {
        err << "tessary: cannot open the game window: " << error << "\n"
            << "Without a display, play a scenario instead: tessary --headless --script FILE\n";
        return 1;
    }
    StageLoader::SetScreenSize(window->GetScreenSize());
    if (!GameRun::LoadLoadingStage(err)) return 1;
    const int status = window->Run();
    if (!StartupFailure::HasFailed()) return status;
    err << StartupFailure::GetMessage() << "\n";
    return StartupFailure::EXIT_STATUS;
}

}  // namespace Brickfold::Scripts
