/*
 * Runs the startup chain behind the loading page: proxies, then InitEntry, then the tables, then
 * logging, pools and sprite atlases. Each asynchronous stage starts the next through a callback,
 * so the order lives in the callbacks passed along, and OnTablesLoaded is where the table load
 * rejoins the chain. ReadAhead stands apart: StageLoader schedules it early to prefetch what the
 * chain later asks for. Load errors of the table file and the atlases go to StartupFailure.
 */
#include "startup/StartupCommand.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "app/PoolManager.h"
#include "content/AssetLoader.h"
#include "content/ScriptableObjectManager.h"
#include "content/UIAssetPathConfig.h"
#include "core/CoreGameView.h"
#include "core/GameGuide.h"
#include "engine/AssetStore.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "startup/FirstWindowFonts.h"
#include "startup/InitEntry.h"
#include "startup/InitProxyCommand.h"
#include "startup/StartupFailure.h"
#include "tables/TableManager.h"

namespace Brickfold::Scripts {
namespace {

// The game screen's window, and on the first start the guide's, are parsed
// while the loading page waits after the atlases, so that opening them only
// builds them. Parsing touches nothing but the asset cache: what the windows
// show and when stays the same.
void ParseFirstWindowsAhead() {
    const auto config = Orvane::ScriptableObjectManager::GetUIPathConfig();
    if (!config) return;
    std::vector<std::string> windows = {Orvane::UI::CoreGameView::UI_CLASS_NAME};
    // Without a user proxy only the game screen's window is parsed; the guide needs both a proxy
    // and its first-enter flag.
    if (const Proxies::UserProxy* proxy = GetUserProxy(); proxy != nullptr && proxy->GetFirstEnterGame())
        windows.emplace_back(Orvane::UI::GameGuide::UI_CLASS_NAME);
    std::vector<std::shared_ptr<Engine::Template>> parsed;
    for (const Orvane::UI::UIPathPair& pair : config->pathList) {
        if (std::find(windows.begin(), windows.end(), pair.uiBaseClassName) == windows.end()) continue;
        auto window = Engine::AssetStore::Main().Load<Engine::Template>(pair.uiPrefabPath, Engine::AssetKind::Template);
        if (window != nullptr) parsed.push_back(std::move(window));
    }
    // The capture copies the shared pointers, so the templates stay alive until their fonts are
    // prepared, one scheduler step after the parsing.
    Engine::Scheduler::Main().NextFrame([parsed] { PrepareFontsOf(parsed); });
}

}  // namespace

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
    // Must name the same table path and atlas list that the later loads use; an asset missing here
    // is simply not read ahead.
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
    // Queued outside the atlas callbacks, so parsing the windows depends on neither the atlases'
    // completion nor their success.
    Engine::Scheduler::Main().NextFrame(&ParseFirstWindowsAhead);
}

}  // namespace Brickfold::Scripts
