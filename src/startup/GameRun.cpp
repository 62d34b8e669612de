/*
 * Prepares a run: log file, clock, build settings, asset folder, player data, analytics and
 * finally the loading stage. Steps that can fail print a message and answer false, so the caller
 * can stop at the first failure. ApplyOptions has to come before LoadLoadingStage, which builds
 * its page from the asset root chosen there.
 */
#include "startup/GameRun.h"

#include <filesystem>
#include <ostream>

#include "BuildInfo.h"

#include "content/BuildSettings.h"
#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/OrvaneLog.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "services/DesktopAnalytics.h"
#include "startup/LoadingPage.h"
#include "startup/StageLoader.h"

namespace Brickfold::Scripts {

void GameRun::UseLogFile() { Orvane::OrvaneLog::SetFile(CommandLine::DefaultStateDir() / "tessary.log"); }

bool GameRun::ApplyOptions(const CommandLine& options, std::ostream& err) {
    if (options.now) Engine::Clock::SetNow(*options.now);
    for (const auto& [key, value] : options.settings) BuildSettings::SetOverride(key, value);
    // A bad asset folder ends the run before the data folder is opened.
    if (!UseAssetFolder(options, err)) return false;
    const std::filesystem::path dataDir = options.dataDir.value_or(CommandLine::DefaultDataDir());
    if (Engine::SaveStore::Open(dataDir)) {
        // Installed only once the save store is open, so a failed start leaves no analytics
        // behind.
        Services::DesktopAnalytics::Install();
        return true;
    }
    err << "tessary: cannot use the data folder " << dataDir.string() << "\n";
    return false;
}

bool GameRun::UseAssetFolder(const CommandLine& options, std::ostream& err) {
    std::error_code ec;
    if (options.assetsDir) {
        // The overload with an error code reports a missing or unreadable path as false instead of
        // throwing. A folder named by the player has no fallback: if it is absent the built-in
        // places are not tried.
        if (std::filesystem::is_directory(*options.assetsDir, ec)) {
            Engine::AssetStore::Main().SetRoot(*options.assetsDir);
            return true;
        }
        err << "tessary: the asset folder " << options.assetsDir->string() << " given with --assets does not exist\n";
        return false;
    }
    const std::filesystem::path executableFolder = Engine::Platform::Current().GetExecutableFolder();
    // Joining "assets" to an empty path would give a relative one, and the search would depend on
    // the current directory.
    if (executableFolder.empty()) {
        err << "tessary: no asset folder found: the game cannot tell where its executable is; name one with "
               "--assets DIR\n";
        return false;
    }
    // The build and a copied game keep assets/ beside the executable; an
    // installed one keeps them in share/tessary under the same prefix.
    const std::filesystem::path places[] = {
        executableFolder / "assets",
        (executableFolder / TESSARY_INSTALLED_ASSETS_FROM_BIN).lexically_normal(),
    };
    // The first existing folder wins, so assets beside the executable take precedence over
    // installed ones.
    for (const std::filesystem::path& place : places) {
        if (std::filesystem::is_directory(place, ec)) {
            Engine::AssetStore::Main().SetRoot(place);
            return true;
        }
    }
    err << "tessary: no asset folder found: the game looks for " << places[0].string() << " and "
        << places[1].string() << "; name one with --assets DIR\n";
    return false;
}

bool GameRun::LoadLoadingStage(std::ostream& err) {
    if (StageLoader::LoadLoadingStage() != nullptr) return true;
    err << "tessary: the loading page could not be built from " << LoadingPage::PREFAB << " under "
        << Engine::AssetStore::Main().GetRoot().string() << "\n";
    return false;
}

}  // namespace Brickfold::Scripts
