#include "startup/WindowGame.h"

#include <ostream>
#include <string>

#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"
#include "engine/sdl/SdlApp.h"
#include "startup/GameEntry.h"
#include "startup/LoadingPage.h"
#include "startup/StageLoader.h"

namespace Brickfold::Scripts {

int WindowGame::Run(const CommandLine& options, std::ostream& err) {
    Orvane::OrvaneLog::SetEnabled(options.log);
    if (options.now) Engine::Clock::SetNow(*options.now);
    if (options.assetsDir) Engine::AssetStore::Main().SetRoot(*options.assetsDir);
    const std::filesystem::path dataDir = options.dataDir.value_or(CommandLine::DefaultDataDir());
    if (!Engine::SaveStore::Open(dataDir)) {
        err << "tessary: cannot use the data folder " << dataDir.string() << "\n";
        return 1;
    }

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
    if (StageLoader::LoadLoadingStage() == nullptr) {
        err << "tessary: the loading page could not be built from " << LoadingPage::PREFAB << " under "
            << Engine::AssetStore::Main().GetRoot().string() << "\n";
        return 1;
    }
    return app.Run();
}

}  // namespace Brickfold::Scripts
