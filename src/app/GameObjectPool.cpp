/*
 * Hands out copies of one template, reusing waiting ones before making new ones. Each waiting
 * entry pairs a raw pointer with a weak life token, and the token is what tells whether the object
 * still exists. Get purges expired entries before taking one, while Release only leaves them out
 * of its count.
 */
#include "app/GameObjectPool.h"

#include <algorithm>

#include "app/PoolObject.h"
#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/Template.h"

namespace Orvane::Pool {

// The initial count is only stored; no copies are made here.
GameObjectPool::GameObjectPool(std::string assetPath, int initialCount, int capacity, Action actionOnGet,
                               Action actionOnRelease)
    : mActionOnGet(std::move(actionOnGet)),
      mActionOnRelease(std::move(actionOnRelease)),
      mAssetPath(std::move(assetPath)),
      mInitialCount(initialCount),
      mCapacity(capacity) {}

Engine::GameObject* GameObjectPool::Get() {
    Engine::GameObject* element = TakeWaiting();
    if (element == nullptr) element = MakeCopy();
    if (element == nullptr) return nullptr;
    // The flag is cleared before the callback, so actionOnGet sees the object as in use.
    element->GetOrAddComponent<PoolObject>()->isRecycled = false;
    if (mActionOnGet) mActionOnGet(*element);
    return element;
}

Engine::GameObject* GameObjectPool::TakeWaiting() {
    // Purging first guarantees that the front entry is alive.
    DropDestroyed();
    if (mStack.empty()) return nullptr;
    Engine::GameObject* element = mStack.front().object;
    mStack.pop_front();
    return element;
}

Engine::GameObject* GameObjectPool::MakeCopy() {
    auto prefab = Engine::AssetStore::Main().Load<Engine::Template>(mAssetPath, Engine::AssetKind::Template);
    if (!prefab) {
        OrvaneLog::LogWarning("GameObjectPool: template missing, nothing to copy: ", mAssetPath);
        return nullptr;
    }
    Engine::GameObject* copy = prefab->Instantiate();
    if (copy == nullptr) return nullptr;
    // Only new copies get this reset; a reused object comes back with the transform it has.
    copy->Rect().SetLocalPosition({0, 0, 0});
    copy->Rect().localScale = {1, 1, 1};
    copy->SetActive(true);
    // Counts copies ever made and is not lowered when one is destroyed.
    ++countAll;
    return copy;
}

void GameObjectPool::Release(Engine::GameObject* element) {
    if (element == nullptr || element->IsDestroyed()) return;
    // Expired entries take no room: with capacity 2 and one of two waiting objects destroyed, the
    // count is 1 and the element is kept.
    if (GetPoolItemCount() < mCapacity) {
        if (mActionOnRelease) mActionOnRelease(*element);
        mStack.push_back({element, element->GetLifeToken()});
        return;
    }
    OrvaneLog::LogError("超出缓存池容量，当前元素已销毁...");
    Engine::GameObject::Destroy(element);
}

int GameObjectPool::GetPoolItemCount() const {
    return static_cast<int>(std::count_if(mStack.begin(), mStack.end(),
                                          [](const Waiting& w) { return !w.life.expired(); }));
}

void GameObjectPool::DropDestroyed() {
    std::erase_if(mStack, [](const Waiting& w) { return w.life.expired(); });
}

}  // namespace Orvane::Pool
