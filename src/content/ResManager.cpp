#include "content/ResManager.h"

#include <filesystem>

#include "content/AssetLoader.h"
#include "content/ScriptableObjectManager.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/Scheduler.h"

namespace Orvane {

void ResManager::InitAssets(std::function<void()> initCompleted) {
    ScriptableObjectManager::RegisterTypes();
    AssetLoader::InstallTemplateSpriteResolver();
    const std::filesystem::path& root = Engine::AssetStore::Main().GetRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) OrvaneLog::LogError("ResManager: asset root missing: ", root.string());
    Engine::Scheduler::Main().NextFrame([callback = std::move(initCompleted)] {
        if (callback) callback();
    });
}

}  // namespace Orvane
