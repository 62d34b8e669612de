#include "startup/StartupCommand.h"

#include <string>
#include <utility>
#include <vector>

#include "app/GameFacade.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "app/PoolManager.h"
#include "content/AssetLoader.h"
#include "engine/AssetStore.h"
#include "services/GameLogManager.h"
#include "startup/InitEntry.h"
#include "startup/InitProxyCommand.h"
#include "tables/TableManager.h"

namespace Brickfold::Scripts {

void StartupCommand::Execute(const Orvane::Notification&) {
    GameFacade::Instance().SendNotification(InitProxyCommand::NAME);
    InitEntry::Init([] { LoadTables(&StartupCommand::OnTablesLoaded); });
}

void StartupCommand::LoadTables(std::function<void()> tableLoaded) { LoadTablesFormBundle(std::move(tableLoaded)); }

void StartupCommand::LoadTablesFormBundle(std::function<void()> tableLoaded) {
    Orvane::TableManager::LoadTableFromBundle(TABLE_ASSET_PATH, std::move(tableLoaded));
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

std::vector<std::string> StartupCommand::PresentAtlases(const std::vector<std::string>& atlasPaths) {
    std::vector<std::string> present;
    for (const std::string& path : atlasPaths) {
        if (Engine::AssetStore::Main().Exists(path))
            present.push_back(path);
        else
            Orvane::LogManager::LogWarning("StartupCommand: sprite atlas ", path,
                                           " is missing; the game runs on without its sprites");
    }
    return present;
}

void StartupCommand::OnTablesLoaded() {
    GameLogInit();
    GameLogicInit();
    Orvane::AssetLoader::PreloadSpriteAtlas(
        [] { GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 1.0f); },
        PresentAtlases(Orvane::AssetLoader::LightModeAtlasSprites));
}

}  // namespace Brickfold::Scripts
