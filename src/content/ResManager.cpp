#include "content/ResManager.h"

#include <filesystem>

#include "content/AssetLoader.h"
#include "content/ScriptableObjectManager.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"

namespace Orvane {

void ResManager::InitAssets(std::function<void()> initCompleted) {
    ScriptableObjectManager::RegisterTypes();
    AssetLoader::InstallTemplateSpriteResolver();
    const std::filesystem::path& root = Engine::AssetStore::Main().GetRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) OrvaneLog::LogError("ResManager: asset root missing: ", root.string());
    // The set-up above is all there is to wait for: it has finished.
    if (initCompleted) initCompleted();
}

}  // namespace Orvane
