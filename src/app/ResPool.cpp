/*
 * Keeps loaded assets in one process-wide map keyed by path. Push fills it, Get reads it through
 * Find and casts the result, and Clear empties it.
 */
#include "app/ResPool.h"

#include "engine/OrvaneLog.h"

namespace Brickfold::Pool {

// The map is built on the first call, so it exists whichever method runs first.
std::unordered_map<std::string, Engine::AssetPtr>& ResPool::mResDict() {
    static std::unordered_map<std::string, Engine::AssetPtr> dict;
    return dict;
}

void ResPool::Push(const std::string& assetPath, Engine::AssetPtr asset) {
    // A failed load has nothing to keep; storing null would make the path
    // look loaded.
    if (!asset) return;
    // A path pushed again replaces its earlier asset.
    mResDict()[assetPath] = std::move(asset);
}

Engine::AssetPtr ResPool::Find(const std::string& assetPath) {
    const auto& dict = mResDict();
    const auto it = dict.find(assetPath);
    if (it == dict.end()) {
        Orvane::OrvaneLog::LogWarning("当前资源(路径:", assetPath, ") 没有在资源字典中加载...");
        return nullptr;
    }
    return it->second;
}

bool ResPool::Contains(const std::string& assetPath) { return mResDict().count(assetPath) > 0; }

void ResPool::LoadAsync(const std::function<void()>& onCompleted) {
    if (onCompleted) onCompleted();
}

void ResPool::Clear() { mResDict().clear(); }

}  // namespace Brickfold::Pool
