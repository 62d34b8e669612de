/*
 * Hands out and takes back scene objects by template path, and keeps a separate queue of empty
 * ones. Declared pools are created by CheckAndFilter and filled later by InitPool's asynchronous
 * loads, while Take creates a pool on demand for an undeclared path. The PoolObject marker on a
 * pooled copy records whether it is waiting, and a life token beside each queued empty object
 * tells whether it has been destroyed meanwhile.
 */
#include "app/PoolManager.h"

#include "app/PoolObject.h"
#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/Template.h"

namespace Orvane::Pool {

void PoolManager::OnSingletonCreate() {
    GetGameObject()->Rect().SetLocalPosition({FAR_AWAY, FAR_AWAY, FAR_AWAY});
    poolDict.clear();
    CheckAndFilter();
}

// Runs at creation and after each AddPoolItem. The first declaration of a path wins: 16 copies
// with capacity 64 stay in force if the same path is declared again with 4 and 8.
void PoolManager::CheckAndFilter() {
    for (const PoolItem& item : poolItems)
        if (!CheckHasAsset(item.assetPath)) CreatePool(item.assetPath, item.initialCount, item.overflowCount);
}

GameObjectPool& PoolManager::CreatePool(const std::string& path, int initialCount, int capacity) {
    auto pool = std::make_unique<GameObjectPool>(
        path, initialCount, capacity, [this](Engine::GameObject& o) { OnTaken(o); },
        [this](Engine::GameObject& o) { OnReleased(o); });
    GameObjectPool& created = *pool;
    // Assigning here destroys a pool already stored under the path, so both callers check for one
    // first. The returned reference stays valid because the map holds the pool by pointer.
    poolDict[path] = std::move(pool);
    return created;
}

GameObjectPool* PoolManager::GetPool(const std::string& path) const {
    const auto it = poolDict.find(path);
    return it == poolDict.end() ? nullptr : it->second.get();
}

bool PoolManager::CheckHasAsset(const std::string& path) const { return GetPool(path) != nullptr; }

void PoolManager::AddPoolItem(const PoolItem& item) {
    poolItems.push_back(item);
    CheckAndFilter();
}

void PoolManager::InitPool() {
    if (isInited) return;
    AddPoolItem({CARD_MASK_PREFAB, CARD_MASK_INITIAL_COUNT, CARD_MASK_CAPACITY});
    asyncLoading = true;
    // Shared by all the load callbacks. With two pools declared in the scene plus the card mask it
    // starts at 3, and isInited turns true in the third callback. A failed load counts down too,
    // since FillPool just logs it and returns.
    auto remaining = std::make_shared<size_t>(poolItems.size());
    // Looping over a copy keeps the iteration valid even if poolItems grows meanwhile.
    const std::vector<PoolItem> items = poolItems;
    for (const PoolItem& item : items) PreloadPool(item, remaining);
}

void PoolManager::PreloadPool(const PoolItem& item, const std::shared_ptr<size_t>& remaining) {
    // The callback holds a bare this, so it tests this token before touching a member. It captures
    // item by value because the reference may be gone when the load ends.
    std::weak_ptr<void> alive = GetGameObject()->GetLifeToken();
    Engine::AssetStore::Main().LoadAsync(
        item.assetPath, Engine::AssetKind::Template,
        [this, alive, item, remaining](Engine::AssetPtr asset, const std::string&) {
            if (alive.expired()) return;  // the manager went away while loading
            FillPool(item, asset);
            asyncLoading = false;
            if (--*remaining == 0) isInited = true;
        });
}

void PoolManager::FillPool(const PoolItem& item, const Engine::AssetPtr& asset) {
    // Null both for a failed load and for an asset that is not a template.
    auto prefab = std::dynamic_pointer_cast<Engine::Template>(asset);
    GameObjectPool* pool = GetPool(item.assetPath);
    if (!prefab || pool == nullptr) {
        OrvaneLog::LogWarning("PoolManager: nothing preloaded for ", item.assetPath);
        return;
    }
    for (int i = 0; i < item.initialCount; ++i) {
        Engine::GameObject* copy = prefab->Instantiate();
        if (copy == nullptr) return;
        copy->Rect().SetLocalPosition({0, 0, 0});
        copy->GetOrAddComponent<PoolObject>()->isRecycled = true;
        // Given straight to the pool: Return would refuse the copy, as it is already marked
        // recycled.
        pool->Release(copy);
    }
}

Engine::GameObject* PoolManager::Take(const std::string& path, int initSize) {
    if (GameObjectPool* pool = GetPool(path)) return pool->Get();
    // Checked before CreatePool, so a missing template leaves no pool behind for its path.
    if (!Engine::AssetStore::Main().Load<Engine::Template>(path, Engine::AssetKind::Template)) {
        OrvaneLog::LogWarning("PoolManager: template missing, nothing to take: ", path);
        return nullptr;
    }
    CreatePool(path, initSize, TAKEN_POOL_CAPACITY);
    // The first copy is made directly rather than through the new pool's Get, so its marker and
    // visibility are set here by hand.
    Engine::GameObject* copy = MakeCopyAtOrigin(path);
    if (copy == nullptr) return nullptr;
    copy->GetOrAddComponent<PoolObject>()->isRecycled = false;
    if (NeedsVisibilityChange(*copy)) copy->SetActive(true);
    return copy;
}

bool PoolManager::Return(const std::string& path, Engine::GameObject* item) {
    GameObjectPool* pool = GetPool(path);
    if (pool == nullptr) {
        OrvaneLog::LogError("当前缓存池路径", path, "还未注册...");
        return false;
    }
    if (item == nullptr || item->IsDestroyed()) return false;
    PoolObject* marker = item->GetOrAddComponent<PoolObject>();
    // A second return of the same object stops here, so it cannot enter the pool twice.
    if (marker->isRecycled) return false;
    marker->isRecycled = true;
    pool->Release(item);
    return true;
}

Engine::GameObject* PoolManager::TakeUIWindow(const std::string& path) { return MakeCopyAtOrigin(path); }

Engine::GameObject* PoolManager::MakeCopyAtOrigin(const std::string& path) const {
    auto prefab = Engine::AssetStore::Main().Load<Engine::Template>(path, Engine::AssetKind::Template);
    if (!prefab) {
        OrvaneLog::LogWarning("PoolManager: template missing: ", path);
        return nullptr;
    }
    Engine::GameObject* copy = prefab->Instantiate();
    if (copy != nullptr) copy->Rect().SetLocalPosition({0, 0, 0});
    return copy;
}

void PoolManager::OnTaken(Engine::GameObject& object) const {
    if (NeedsVisibilityChange(object)) object.SetActive(true);
}

// At the local origin of the far-off manager the object is out of view, so it can stay active;
// hiding is just for the listed names.
void PoolManager::OnReleased(Engine::GameObject& object) const {
    object.SetParent(GetGameObject());
    object.Rect().SetLocalPosition({0, 0, 0});
    if (NeedsVisibilityChange(object)) object.SetActive(false);
}

// Matches any part of the name: "tip" covers "gold_tip_2". An empty entry would match every
// object.
bool PoolManager::NeedsVisibilityChange(const Engine::GameObject& object) const {
    for (const std::string& name : mNeedChangeVisiblePrefabNames)
        if (object.GetName().find(name) != std::string::npos) return true;
    return false;
}

void PoolManager::SetNeedChangeVisiblePrefabNames(std::vector<std::string> names) {
    mNeedChangeVisiblePrefabNames = std::move(names);
}

Engine::GameObject* PoolManager::TakeGameObject(Engine::GameObject* parent) {
    Engine::GameObject* go = nullptr;
    // Takes the oldest entry first and drops those whose object was destroyed while queued; an
    // emptied queue leads to a new object below.
    while (go == nullptr && !mGoPool.empty()) {
        if (!mGoPool.front().life.expired()) go = mGoPool.front().object;
        mGoPool.pop_front();
    }
    if (go == nullptr) go = Engine::GameObject::Create("GameObject", GetGameObject());
    go->SetActive(true);
    go->SetParent(parent);
    // Reset after SetParent, so that zero is measured from the new parent.
    go->Rect().SetLocalPosition({0, 0, 0});
    go->Rect().localScale = {1, 1, 1};
    return go;
}

void PoolManager::ReturnGameObject(Engine::GameObject* go) {
    if (go == nullptr || go->IsDestroyed()) return;
    go->Rect().localScale = {1, 1, 1};
    go->SetActive(false);
    go->SetParent(GetGameObject());
    // The token lets later calls detect destruction without touching the raw pointer.
    mGoPool.push_back({go, go->GetLifeToken()});
}

void PoolManager::ClearAll() {
    // The waiting objects are unused; destroying them keeps repeated calls
    // from piling up hidden objects under the manager.
    for (const EmptyObject& waiting : mGoPool)
        if (!waiting.life.expired()) Engine::GameObject::Destroy(waiting.object);
    mGoPool.clear();
    for (int i = 0; i < EMPTY_OBJECT_COUNT; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("GameObject", GetGameObject());
        go->SetActive(false);
        mGoPool.push_back({go, go->GetLifeToken()});
    }
}

// Counts live objects only, so the result can be below the queue's length: destroyed entries stay
// queued until TakeGameObject or ClearAll removes them.
size_t PoolManager::GetEmptyObjectCount() const {
    size_t count = 0;
    for (const EmptyObject& waiting : mGoPool)
        if (!waiting.life.expired()) ++count;
    return count;
}

}  // namespace Orvane::Pool
