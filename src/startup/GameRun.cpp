#include "startup/GameRun.h"

#include <filesystem>
#include <ostream>

#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "services/DesktopAnalytics.h"
#include "startup/LoadingPage.h"
#include "startup/StageLoader.h"

namespace Brickfold::Scripts {

bool GameRun::ApplyOptions(const CommandLine& options, std::ostream& err) {
    if (options.now) Engine::Clock::SetNow(*options.now);
    if (!UseAssetFolder(options, err)) return false;
    const std::filesystem::path dataDir = options.dataDir.value_or(CommandLine::DefaultDataDir());
    if (Engine::SaveStore::Open(dataDir)) {
        Services::DesktopAnalytics::Install();
        return true;
    }
    err << "tessary: cannot use the data folder " << dataDir.string() << "\n";
    return false;
}

bool GameRun::UseAssetFolder(const CommandLine& options, std::ostream& err) {
    std::error_code ec;
    if (options.assetsDir) {
        if (std::filesystem::is_directory(*options.assetsDir, ec)) {
            Engine::AssetStore::Main().SetRoot(*options.assetsDir);
            return true;
        }
        err << "tessary: the asset folder " << options.assetsDir->string() << " given with --assets does not exist\n";
        return false;
    }
    const std::filesystem::path executableFolder = Engine::Platform::Current().GetExecutableFolder();
    const std::filesystem::path beside = executableFolder / "assets";
    if (!executableFolder.empty() && std::filesystem::is_directory(beside, ec)) {
        Engine::AssetStore::Main().SetRoot(beside);
        return true;
    }
    err << "tessary: no asset folder found: the game looks for "
        << (executableFolder.empty() ? std::string("assets/ beside its executable") : beside.string())
        << "; name one with --assets DIR\n";
    return false;
}

bool GameRun::LoadLoadingStage(std::ostream& err) {
    if (StageLoader::LoadLoadingStage() != nullptr) return true;
    err << "tessary: the loading page could not be built from " << LoadingPage::PREFAB << " under "
        << Engine::AssetStore::Main().GetRoot().string() << "\n";
    return false;
}

}  // namespace Brickfold::Scripts
