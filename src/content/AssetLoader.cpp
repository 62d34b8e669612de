/*
 * Loads assets through the engine's store and finds sprites by name in atlases kept in ResPool.
 * Sprite lookups go through FindInAtlas to CachedOrLoadAtlas, which reads an atlas at once if the
 * pool lacks it. Preloading fills the same pool ahead of time, so later lookups need no such read.
 * Templates reach the same lookup through the installed resolver.
 */
#include "content/AssetLoader.h"

#include "app/ResPool.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/Scheduler.h"
#include "engine/SpriteAtlas.h"
#include "engine/TemplateRegistry.h"

namespace Orvane {

using Brickfold::Pool::ResPool;

Engine::AssetPtr AssetLoader::LoadAsset(const std::string& assetPath, Engine::AssetKind type) {
    return Engine::AssetStore::Main().Load(assetPath, type);
}

void AssetLoader::LoadAssetAsync(const std::string& assetPath, Engine::AssetKind type,
                                 std::function<void(Engine::AssetPtr)> loadCallback) {
    // Adapts a callback that takes only the asset: the error text is dropped, and an empty
    // callback is allowed.
    Engine::AssetStore::Main().LoadAsync(
        assetPath, type, [callback = std::move(loadCallback)](Engine::AssetPtr asset, const std::string&) {
            if (callback) callback(std::move(asset));
        });
}

void AssetLoader::LoadAssetAsync(const std::string& assetPath, Engine::AssetKind type,
                                 std::function<void(Engine::AssetPtr, const std::string& error)> loadCallback) {
    Engine::AssetStore::Main().LoadAsync(assetPath, type, std::move(loadCallback));
}

void AssetLoader::ReleaseAsset(const std::string&) {}

void AssetLoader::PreloadSpriteAtlas(std::function<void()> callback, const std::vector<std::string>& preloadSprites,
                                     AtlasFailed failed) {
    struct Preload {
        std::function<void()> callback;
        std::vector<std::string> paths;
        bool timerStarted = false;
    };
    // Shared by the load callbacks and the timer, which may run after this method has returned.
    auto preload = std::make_shared<Preload>(Preload{std::move(callback), preloadSprites});
    auto startTimerWhenAllCached = [preload] {
        // The check runs after every successful load and once at the end of this method; the flag
        // keeps the timer from being started twice.
        if (preload->timerStarted) return;
        for (const std::string& path : preload->paths)
            if (!ResPool::Contains(path)) return;
        preload->timerStarted = true;
        // The wait's end is the loading page's next step: it starts on time.
        Engine::Scheduler::Main().OnTime(PRELOAD_CALLBACK_DELAY, [preload] {
            if (preload->callback) preload->callback();
        });
    };
    for (const std::string& path : preloadSprites) {
        if (ResPool::Contains(path)) continue;
        // With two atlases, one cached and one not, the check at the end finds the second missing
        // and returns; this callback then caches it and starts the timer.
        auto loaded = [path, startTimerWhenAllCached, failed](Engine::AssetPtr asset, const std::string& error) {
            if (!std::dynamic_pointer_cast<Engine::SpriteAtlas>(asset)) {
                OrvaneLog::LogError("AssetLoader: sprite atlas failed to preload: ", path);
                // The check is skipped here, and the missing atlas holds back the success
                // callback, so this call is how the caller learns of the failure.
                if (failed) failed(path, error.empty() ? "it is not a sprite atlas" : error);
                return;
            }
            // The atlas must be in the pool before the check, which looks for it there.
            ResPool::Push(path, std::move(asset));
            startTimerWhenAllCached();
        };
        LoadAssetAsync(path, Engine::AssetKind::SpriteAtlas, std::move(loaded));
    }
    // Covers an empty list and one whose atlases are all cached: no load is started then, so no
    // load callback would run the check.
    startTimerWhenAllCached();
}

Engine::SpritePtr AssetLoader::LoadSprite(const std::string& spriteName, const std::string& spriteAtlas) {
    return LoadLightModeSprite(spriteName, spriteAtlas);
}

// The atlas named by the caller is searched first, then the light mode list, then the on-demand
// list; the first match wins, and null means that none has the sprite.
Engine::SpritePtr AssetLoader::LoadLightModeSprite(const std::string& spriteName, const std::string& spriteAtlas) {
    // Names written with the file extension find the same sprite; the copy
    // is made only when there is something to remove.
    std::string stripped;
    // The view points into spriteName or stripped, and both live until the method returns.
    std::string_view name = spriteName;
    if (spriteName.find(".png") != std::string::npos) {
        stripped = spriteName;
        // For "tile.png" the match is at 4 and erasing four characters leaves "tile". The search
        // goes on from the same position, where the rest of the text has moved up.
        for (size_t at = stripped.find(".png"); at != std::string::npos; at = stripped.find(".png", at))
            stripped.erase(at, 4);
        name = stripped;
    }
    if (!spriteAtlas.empty())
        if (Engine::SpritePtr sprite = FindInAtlas(spriteAtlas, name)) return sprite;
    for (const std::string& atlasPath : LightModeAtlasSprites)
        if (Engine::SpritePtr sprite = FindInAtlas(atlasPath, name)) return sprite;
    for (const std::string& atlasPath : OnDemandAtlasSprites) {
        if (!ResPool::Contains(atlasPath)) OrvaneLog::Log("AssetLoader: reading ", atlasPath, " for ", name);
        if (Engine::SpritePtr sprite = FindInAtlas(atlasPath, name)) return sprite;
    }
    return nullptr;
}

void AssetLoader::PrefetchSpriteAtlas(const std::string& atlasPath) {
    // Only asks the store to fetch ahead; the atlas is not pushed into ResPool here, so a later
    // lookup does that.
    if (!ResPool::Contains(atlasPath)) Engine::AssetStore::Main().Prefetch({{atlasPath, Engine::AssetKind::SpriteAtlas}});
}

bool AssetLoader::IsAtlasCached(const std::string& atlasPath) { return ResPool::Contains(atlasPath); }

Engine::SpritePtr AssetLoader::FindInAtlas(const std::string& atlasPath, std::string_view spriteName) {
    std::shared_ptr<Engine::SpriteAtlas> atlas = CachedOrLoadAtlas(atlasPath);
    // An atlas that cannot be loaded counts as one without the sprite, so the search moves on to
    // the next.
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<Engine::SpriteAtlas> AssetLoader::CachedOrLoadAtlas(const std::string& atlasPath) {
    if (ResPool::Contains(atlasPath)) return ResPool::Get<Engine::SpriteAtlas>(atlasPath);
    auto atlas = Engine::AssetStore::Main().Load<Engine::SpriteAtlas>(atlasPath, Engine::AssetKind::SpriteAtlas);
    // Only a successful load is cached, so an atlas that failed is tried again on the next lookup.
    if (atlas) ResPool::Push(atlasPath, atlas);
    return atlas;
}

void AssetLoader::InstallTemplateSpriteResolver() {
    Engine::TemplateRegistry::SetSpriteResolver(
        [](const std::string& spriteName, const std::string& atlasPath) { return LoadSprite(spriteName, atlasPath); });
}

}  // namespace Orvane
