#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Asset.h"

namespace Brickfold::Pool {

// A flat cache of loaded assets by asset path (the sprite atlases of the
// asset loader). Entries stay for the run. Main thread only.
class ResPool {
public:
    static void Push(const std::string& assetPath, Engine::AssetPtr asset);
    static void OnOneAssetLoadComplete(const std::string& assetPath, Engine::AssetPtr asset) {
        Push(assetPath, std::move(asset));
    }

    // The cached asset when it is a T; null otherwise. A path that is not
    // cached also logs a warning.
    template <typename T>
    static std::shared_ptr<T> Get(const std::string& assetPath) {
        return std::dynamic_pointer_cast<T>(Find(assetPath));
    }

    // Whether the path is cached, without the warning of Get.
    static bool Contains(const std::string& assetPath);

    // Nothing to load: calls onCompleted at once.
    static void LoadAsync(const std::function<void()>& onCompleted);

    // Empties the cache. AppWorld calls it as a world ends.
    static void Clear();

private:
    static Engine::AssetPtr Find(const std::string& assetPath);
    static std::unordered_map<std::string, Engine::AssetPtr>& mResDict();
};

}  // namespace Brickfold::Pool
