/*
 * Starts one AssetLoader request for each path and counts the arrivals in OnOneLoaded, which fires
 * the callbacks. Each pending request holds a shared pointer to the loader, so the caller may drop
 * its own.
 */
#include "content/BatchAssetLoader.h"

#include "content/AssetLoader.h"
#include "engine/Scheduler.h"

namespace Orvane {

std::shared_ptr<BatchAssetLoader> BatchAssetLoader::Create() {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<BatchAssetLoader>(new BatchAssetLoader());
}

BatchAssetLoader& BatchAssetLoader::LoadAsync(const std::vector<std::string>& assetPathList) {
    mLoadedCount = 0;
    mTaskCount = static_cast<int>(assetPathList.size());
    // This needs a loader already owned by a shared pointer, which Create guarantees; without one,
    // shared_from_this throws.
    std::shared_ptr<BatchAssetLoader> self = shared_from_this();
    if (assetPathList.empty()) {
        // Nothing will arrive to count, so the end would never be reported.
        Engine::Scheduler::Main().NextFrame([self] {
            if (self->onLoadCompleted) self->onLoadCompleted();
        });
        return *this;
    }
    for (const std::string& path : assetPathList) {
        AssetLoader::LoadAssetAsync(path, Engine::AssetKind::Any,
                                    [self, path](Engine::AssetPtr asset) { self->OnOneLoaded(path, asset); });
    }
    return *this;
}

void BatchAssetLoader::OnOneLoaded(const std::string& assetPath, Engine::AssetPtr asset) {
    ++mLoadedCount;
    // The second arrival of four reports 0.5. The division is safe from zero because an empty list
    // returns from LoadAsync before any request is made.
    if (onProgress) onProgress(static_cast<float>(mLoadedCount) / static_cast<float>(mTaskCount));
    if (onAssetLoadComplete) onAssetLoadComplete(assetPath, std::move(asset));
    // Comes last, so the final asset has been handed over before the end is reported.
    if (mLoadedCount == mTaskCount && onLoadCompleted) onLoadCompleted();
}

BatchAssetLoader& BatchAssetLoader::SetOnProgress(std::function<void(float)> callback) {
    onProgress = std::move(callback);
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnComplete(std::function<void()> callback) {
    onLoadCompleted = std::move(callback);
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetAssetLoadComplete(AssetLoadComplete callback) {
    onAssetLoadComplete = std::move(callback);
    return *this;
}

}  // namespace Orvane
