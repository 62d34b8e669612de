#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Command.h"
#include "content/BrickfoldConst.h"

namespace Brickfold::Scripts {

// "start.up": the start-up from the player record to the loading page's
// full progress. It sends "init.proxies", then hands InitEntry the action
// that loads the configuration tables once the asset system is ready; when
// the tables are in, the analytics manager, the object pools are set up and the light-theme
// sprite atlases preloaded, and "loading.progress.update" reports 1.0.
// While the preload's wait runs, the first windows' templates are parsed.
// A table file or light-theme atlas that is missing or cannot be read stops
// the start-up there: StartupFailure reports it and shows the error screen.
class StartupCommand : public Orvane::Command {
public:
    static constexpr const char* NAME = "start.up";
    static constexpr const char* TABLE_ASSET_PATH = BrickfoldConst::Res::TABLE;

    void Execute(const Orvane::Notification& notification) override;

    // Loads the table file asynchronously; tableLoaded runs once it is in.
    static void LoadTables(std::function<void()> tableLoaded);
    static void LoadTablesFormBundle(std::function<void()> tableLoaded);
    // The analytics manager (after the player record is loaded).
    static void GameLogInit();
    // The object pools.
    static void GameLogicInit();

    // Starts reading what the start-up will ask for (the table file and the
    // light-theme atlases) on the asset store's worker, while the loading
    // page's logo animates, so that each step finds its asset loaded.
    static void ReadAhead();

private:
    static void OnTablesLoaded();
};

}  // namespace Brickfold::Scripts
