/*
 * Turns an atlas name requested by the engine into an asset path and answers it from ResPool, or
 * by an asynchronous load whose result is then put in ResPool. OnEnable registers the handler and
 * keeps the token that OnDisable needs to remove it. The handler captures nothing from the
 * component, because RequestAtlas is static.
 */
#include "content/AtlasLoader.h"

#include "app/ResPool.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteAtlasManager.h"

namespace Orvane {

using Brickfold::Pool::ResPool;

void AtlasLoader::OnEnable() {
    mHandlerToken = Engine::SpriteAtlasManager::SetHandler(
        [](const std::string& name, Engine::SpriteAtlasManager::AtlasCallback callback) {
            RequestAtlas(name, std::move(callback));
        });
}

void AtlasLoader::OnDisable() { Engine::SpriteAtlasManager::RemoveHandler(mHandlerToken); }

void AtlasLoader::RequestAtlas(const std::string& name,
                               std::function<void(std::shared_ptr<Engine::SpriteAtlas>)> callback) {
    // The name must come without folder or extension: "atlas_game" gives
    // "Assets/Game/GameRes/Atlas/atlas_game.spriteatlas", the same text as
    // BrickfoldConst::Res::ATLAS_GAME, so both spellings meet in one ResPool entry.
    const std::string path = std::string(ATLAS_FOLDER) + name + ATLAS_EXTENSION;
    OrvaneLog::Log("AtlasLoader RequestAtlas: ", path);
    if (ResPool::Contains(path)) {
        if (callback) callback(ResPool::Get<Engine::SpriteAtlas>(path));
        return;
    }
    // The store keeps what it loaded for the rest of the run, so the atlas
    // stays loaded once it has been handed out.
    Engine::AssetStore::Main().LoadAsync(
        path, Engine::AssetKind::SpriteAtlas,
        [path, callback = std::move(callback)](Engine::AssetPtr asset, const std::string& error) {
            if (!asset) {
                OrvaneLog::LogError(error);
                return;
            }
            if (callback) callback(std::dynamic_pointer_cast<Engine::SpriteAtlas>(asset));
            ResPool::Push(path, std::move(asset));
        });
}

}  // namespace Orvane
