#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Orvane::Pool {

// Copies of one template waiting to be reused, oldest first out (mStack is
// a queue despite its name). Get makes a new copy when none waits; Release
// keeps at most mCapacity waiting and destroys the rest.
//
// A waiting object destroyed from outside (its parent went away) is
// skipped, never handed out.
class GameObjectPool {
public:
    using Action = std::function<void(Engine::GameObject&)>;

    GameObjectPool(std::string assetPath, int initialCount, int capacity, Action actionOnGet = {},
                   Action actionOnRelease = {});

    // The oldest waiting object, or a new copy; null when the template
    // cannot be loaded.
    Engine::GameObject* Get();
    void Release(Engine::GameObject* element);

    // Objects waiting in the pool.
    int GetPoolItemCount() const;
    // Objects this pool has made.
    int GetCountAll() const { return countAll; }
    const std::string& GetAssetPath() const { return mAssetPath; }
    int GetInitialCount() const { return mInitialCount; }
    int GetCapacity() const { return mCapacity; }

private:
    struct Waiting {
        Engine::GameObject* object;
        std::weak_ptr<void> life;
    };

    Engine::GameObject* TakeWaiting();
    Engine::GameObject* MakeCopy();
    void DropDestroyed();

    std::deque<Waiting> mStack;
    Action mActionOnGet;
    Action mActionOnRelease;
    int countAll = 0;
    std::string mAssetPath;
    int mInitialCount;
    int mCapacity;
};

}  // namespace Orvane::Pool
