#include "startup/WindowGame.h"

#include <ostream>
#include <string>

#include "engine/OrvaneLog.h"
#include "engine/sdl/SdlApp.h"
#include "startup/GameEntry.h"
#include "startup/GameRun.h"
#include "startup/StageLoader.h"

namespace Brickfold::Scripts {

int WindowGame::Run(const CommandLine& options, std::ostream& err) {
    Orvane::OrvaneLog::SetEnabled(options.log);
    if (!GameRun::ApplyOptions(options, err)) return 1;

    Engine::SdlAppOptions appOptions;
    appOptions.ReadEnvironment();
    appOptions.onScreenSize = [](Engine::Vec2 pixels) { StageLoader::SetScreenSize(pixels); };
    appOptions.isGameScreenShown = [] {
        const GameEntry* entry = GameEntry::Instance();
        return entry != nullptr && entry->IsGameStarted();
    };
    Engine::SdlApp app(appOptions);
    std::string error;
    if (!app.Open(error)) {
        err << "tessary: cannot open the game window: " << error << "\n"
            << "Without a display, play a scenario instead: tessary --headless --script FILE\n";
        return 1;
    }
    StageLoader::SetScreenSize(app.GetScreenSize());
    if (!GameRun::LoadLoadingStage(err)) return 1;
    return app.Run();
}

}  // namespace Brickfold::Scripts
