#include "startup/GameRun.h"

#include <filesystem>
#include <ostream>

#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "startup/LoadingPage.h"
#include "startup/StageLoader.h"

namespace Brickfold::Scripts {

bool GameRun::ApplyOptions(const CommandLine& options, std::ostream& err) {
    if (options.now) Engine::Clock::SetNow(*options.now);
    if (options.assetsDir) Engine::AssetStore::Main().SetRoot(*options.assetsDir);
    const std::filesystem::path dataDir = options.dataDir.value_or(CommandLine::DefaultDataDir());
    if (Engine::SaveStore::Open(dataDir)) return true;
    err << "tessary: cannot use the data folder " << dataDir.string() << "\n";
    return false;
}

bool GameRun::LoadLoadingStage(std::ostream& err) {
    if (StageLoader::LoadLoadingStage() != nullptr) return true;
    err << "tessary: the loading page could not be built from " << LoadingPage::PREFAB << " under "
        << Engine::AssetStore::Main().GetRoot().string() << "\n";
    return false;
}

}  // namespace Brickfold::Scripts
