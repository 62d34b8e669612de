#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/BrickfoldConst.h"
#include "engine/Asset.h"
#include "engine/Sprite.h"

namespace Engine {
class SpriteAtlas;
}

namespace Orvane {

// The game's loads by asset path, over the engine's asset store, and the
// sprite lookup by name through the sprite atlases kept in ResPool.
// Main thread only.
class AssetLoader {
public:
    // The default atlases searched for sprites, in this order; also the
    // atlases preloaded at start.
    static inline const std::vector<std::string> LightModeAtlasSprites = {
        Brickfold::BrickfoldConst::Res::ATLAS_GAME,
        Brickfold::BrickfoldConst::Res::ATLAS_EVENTS,
    };
    // Searched after those, and read only when a sprite is not found there:
    // the later windows' pictures, so that the start-up and the game screen
    // decode only what they draw.
    static inline const std::vector<std::string> OnDemandAtlasSprites = {
        Brickfold::BrickfoldConst::Res::ATLAS_RESULT,
        Brickfold::BrickfoldConst::Res::ATLAS_EVENT_UI,
    };
    // Wait between the last preloaded atlas arriving and the preload callback.
    static constexpr double PRELOAD_CALLBACK_DELAY = 0.5;

    // Synchronous load; null when missing.
    static Engine::AssetPtr LoadAsset(const std::string& assetPath, Engine::AssetKind type = Engine::AssetKind::Any);
    // The asset when it is a T, else null.
    template <typename T>
    static std::shared_ptr<T> LoadAsset(const std::string& assetPath) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetPath));
    }

    // loadCallback receives the asset (null on failure) on a later frame.
    static void LoadAssetAsync(const std::string& assetPath, Engine::AssetKind type,
                               std::function<void(Engine::AssetPtr)> loadCallback);
    // The same with the reason of a failure (empty on success).
    static void LoadAssetAsync(const std::string& assetPath, Engine::AssetKind type,
                               std::function<void(Engine::AssetPtr, const std::string& error)> loadCallback);
    // loadCallback receives the asset when it is a T, else null.
    template <typename T>
    static void LoadAssetAsync(const std::string& assetPath, std::function<void(std::shared_ptr<T>)> loadCallback) {
        LoadAssetAsync(assetPath, Engine::AssetKind::Any, [callback = std::move(loadCallback)](Engine::AssetPtr asset) {
            if (callback) callback(std::dynamic_pointer_cast<T>(asset));
        });
    }

    // Loaded assets stay loaded for the whole run: nothing to do.
    static void ReleaseAsset(const std::string& assetPath);

    // Loads every atlas of the list that is not cached yet into ResPool; once
    // all of them are cached, calls callback 0.5 s later. An atlas that fails
    // to load leaves callback uncalled (and logs an error line); failed, when
    // given, hears its path and why.
    using AtlasFailed = std::function<void(const std::string& atlasPath, const std::string& error)>;
    static void PreloadSpriteAtlas(std::function<void()> callback, const std::vector<std::string>& preloadSprites,
                                   AtlasFailed failed = {});

    // The sprite of that name (every ".png" removed) from spriteAtlas when
    // given and holding it, else from the first default atlas holding it,
    // else from the first on-demand atlas holding it; null when none has it.
    static Engine::SpritePtr LoadSprite(const std::string& spriteName, const std::string& spriteAtlas = {});
    static Engine::SpritePtr LoadLightModeSprite(const std::string& spriteName, const std::string& spriteAtlas = {});
    // Starts reading the atlas (and decoding its page) on the asset worker
    // when it has not been read yet, so that its first use a moment later
    // does not wait for it on the main thread.
    static void PrefetchSpriteAtlas(const std::string& atlasPath);
    // Whether the atlas has been read already (asking for a sprite of an
    // atlas that is not reads it).
    static bool IsAtlasCached(const std::string& atlasPath);

    // Makes window templates find their sprites through LoadSprite.
    static void InstallTemplateSpriteResolver();

private:
    static std::shared_ptr<Engine::SpriteAtlas> CachedOrLoadAtlas(const std::string& atlasPath);
    static Engine::SpritePtr FindInAtlas(const std::string& atlasPath, std::string_view spriteName);
};

}  // namespace Orvane
