#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace Orvane {

// Loads a list of assets together and reports each arrival, the progress
// and the end. Calls chain, and the callbacks may be set after LoadAsync
// since every load completes on a later frame:
//
//     BatchAssetLoader::Create()->LoadAsync(paths).SetOnProgress(p).SetOnComplete(done);
//
// The loader keeps itself alive until its last load has arrived.
class BatchAssetLoader : public std::enable_shared_from_this<BatchAssetLoader> {
public:
    using AssetLoadComplete = std::function<void(const std::string& assetPath, Engine::AssetPtr asset)>;

    static std::shared_ptr<BatchAssetLoader> Create();

    // Starts every load. A failed load arrives as a null asset and counts
    // like any other. An empty list completes on a later frame.
    BatchAssetLoader& LoadAsync(const std::vector<std::string>& assetPathList);
    BatchAssetLoader& SetOnProgress(std::function<void(float)> callback);
    BatchAssetLoader& SetOnComplete(std::function<void()> callback);
    BatchAssetLoader& SetAssetLoadComplete(AssetLoadComplete callback);

    int GetLoadedCount() const { return mLoadedCount; }
    int GetTaskCount() const { return mTaskCount; }

private:
    BatchAssetLoader() = default;
    void OnOneLoaded(const std::string& assetPath, Engine::AssetPtr asset);

    AssetLoadComplete onAssetLoadComplete;
    std::function<void()> onLoadCompleted;
    std::function<void(float)> onProgress;
    int mLoadedCount = 0;
    int mTaskCount = 0;
};

}  // namespace Orvane
