#include "startup/StartupCommand.h"

#include <string>
#include <utility>
#include <vector>

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "app/PoolManager.h"
#include "content/AssetLoader.h"
#include "engine/AssetStore.h"
#include "services/GameLogManager.h"
#include "startup/InitEntry.h"
#include "startup/InitProxyCommand.h"
#include "startup/StartupFailure.h"
#include "tables/TableManager.h"

namespace Brickfold::Scripts {

void StartupCommand::Execute(const Orvane::Notification&) {
    GameFacade::Instance().SendNotification(InitProxyCommand::NAME);
    InitEntry::Init([] { LoadTables(&StartupCommand::OnTablesLoaded); });
}

void StartupCommand::LoadTables(std::function<void()> tableLoaded) { LoadTablesFormBundle(std::move(tableLoaded)); }

void StartupCommand::LoadTablesFormBundle(std::function<void()> tableLoaded) {
    Orvane::TableManager::LoadTableFromBundle(TABLE_ASSET_PATH, std::move(tableLoaded), [](const std::string& error) {
        StartupFailure::Report("the table file", TABLE_ASSET_PATH, error);
    });
}

void StartupCommand::GameLogInit() { Services::GameLogManager::Instance().Init(); }

void StartupCommand::GameLogicInit() {
    if (auto* pools = Orvane::Pool::PoolManager::Instance()) pools->InitPool();
}

void StartupCommand::ReadAhead() {
    std::vector<std::pair<std::string, Engine::AssetKind>> assets = {{TABLE_ASSET_PATH, Engine::AssetKind::Text}};
    for (const std::string& atlas : Orvane::AssetLoader::LightModeAtlasSprites)
        assets.emplace_back(atlas, Engine::AssetKind::SpriteAtlas);
    Engine::AssetStore::Main().Prefetch(assets);
}

void StartupCommand::OnTablesLoaded() {
    GameLogInit();
    GameLogicInit();
    Orvane::AssetLoader::PreloadSpriteAtlas(
        [] { GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 1.0f); },
        Orvane::AssetLoader::LightModeAtlasSprites, [](const std::string& path, const std::string& error) {
            StartupFailure::Report("the sprite atlas", path, error);
        });
}

}  // namespace Brickfold::Scripts
