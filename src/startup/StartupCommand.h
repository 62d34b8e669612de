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
// Nothing reports failure: a table file or atlas that does not load leaves
// its callback uncalled and the loading page never completes (an atlas
// file that is not there at all is skipped, see PresentAtlases).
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

    // The atlases of the list whose files exist. A missing atlas file is
    // logged and left out, so a build without the game's sprites still
    // starts; an atlas that exists but cannot be read still holds the
    // start-up up, as every other failed load does.
    static std::vector<std::string> PresentAtlases(const std::vector<std::string>& atlasPaths);

private:
    static void OnTablesLoaded();
};

}  // namespace Brickfold::Scripts
