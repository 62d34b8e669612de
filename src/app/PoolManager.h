#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameObjectPool.h"
#include "app/MonoSingleton.h"
#include "app/PoolItem.h"
#include "engine/Asset.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Pool {

// The named pools of recycled screen objects, one GameObjectPool per
// template asset path, plus a pool of empty objects. A scene-object
// singleton: its object sits far off-screen and parents every waiting
// object.
//
// Templates are read straight from the engine's asset store (this layer
// sits below the content loaders); a template that is missing gives a
// debug line and no object, never a crash.
//
//     auto* pools = PoolManager::Instance();
//     GameObject* tip = pools->Take(path, 1);   // pooled copy, or a new one
//     pools->Return(path, tip);                 // back into its pool
class PoolManager : public MonoSingleton<PoolManager> {
public:
    static constexpr const char* CARD_MASK_PREFAB = "Assets/Game/GameRes/Prefabs/UI/prefab_card_mask.prefab";
    static constexpr int CARD_MASK_INITIAL_COUNT = 16;
    static constexpr int CARD_MASK_CAPACITY = 64;
    // Capacity of a pool made on first Take of an undeclared path.
    static constexpr int TAKEN_POOL_CAPACITY = 2;
    static constexpr int EMPTY_OBJECT_COUNT = 256;
    static constexpr float FAR_AWAY = 99999;

    // Pools declared before creation (set in the scene).
    std::vector<PoolItem> poolItems;

    void OnSingletonCreate() override;

    // Declares the card mask pool and fills every declared pool with its
    // initial copies once the templates have loaded (a later frame). Runs
    // once: later calls do nothing once it has finished.
    void InitPool();

    // A copy from the path's pool; for a path without one, a new pool of
    // capacity 2 and a fresh copy. Null when the template is missing.
    Engine::GameObject* Take(const std::string& path, int initSize);
    // Puts item back into its path's pool. False (and nothing changes)
    // when the path has no pool or the item is already back.
    bool Return(const std::string& path, Engine::GameObject* item);
    // A new copy of a window template every time; windows are not pooled.
    Engine::GameObject* TakeUIWindow(const std::string& path);
    // Whether a pool exists for the path.
    bool CheckHasAsset(const std::string& path) const;
    // Declares a pool; a path that already has one keeps it.
    void AddPoolItem(const PoolItem& item);

    // The empty-object pool.
    Engine::GameObject* TakeGameObject(Engine::GameObject* parent);
    void ReturnGameObject(Engine::GameObject* go);
    // Discards the waiting empty objects and makes 256 new ones.
    void ClearAll();

    bool IsInited() const { return isInited; }
    bool IsAsyncLoading() const { return asyncLoading; }
    GameObjectPool* GetPool(const std::string& path) const;
    // Objects whose name contains one of these are shown when taken and
    // hidden when returned (none by default).
    void SetNeedChangeVisiblePrefabNames(std::vector<std::string> names);
    size_t GetEmptyObjectCount() const;

private:
    struct EmptyObject {
        Engine::GameObject* object;
        std::weak_ptr<void> life;
    };

    void CheckAndFilter();
    GameObjectPool& CreatePool(const std::string& path, int initialCount, int capacity);
    void PreloadPool(const PoolItem& item, const std::shared_ptr<size_t>& remaining);
    void FillPool(const PoolItem& item, const Engine::AssetPtr& asset);
    void OnTaken(Engine::GameObject& object) const;
    void OnReleased(Engine::GameObject& object) const;
    bool NeedsVisibilityChange(const Engine::GameObject& object) const;
    Engine::GameObject* MakeCopyAtOrigin(const std::string& path) const;

    std::map<std::string, std::unique_ptr<GameObjectPool>> poolDict;
    bool isInited = false;
    bool asyncLoading = false;
    std::deque<EmptyObject> mGoPool;
    std::vector<std::string> mNeedChangeVisiblePrefabNames;
};

}  // namespace Orvane::Pool
