#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// The objects of a world: the root objects, the components that want
// per-frame calls, and the objects waiting to be freed. The current world
// owns the one that Current() answers. Main thread only.
class Scene {
public:
    static Scene& Current();

    size_t GetRootCount() const { return mRoots.size(); }
    GameObject* GetRoot(size_t index) const;

    // An absolute path: the first name is a root ("UIRoot/Layers/PopUp").
    GameObject* Find(std::string_view path) const;

    // Runs Update on every updatable component whose object is active.
    void Update(float deltaSeconds);

    // Frees destroyed objects; the frame loop calls it at the end of a frame.
    void CollectGarbage();

    // Destroys every object; the world does it as it ends.
    void Clear();

    template <typename Fn>
    void ForEachRoot(Fn&& fn) const {
        for (size_t i = 0; i < mRoots.size(); ++i) fn(*mRoots[i]);
    }

private:
    friend class GameObject;
    friend class World;
    Scene() = default;
    ~Scene();

    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    void Bury(std::unique_ptr<GameObject> object);
    void RegisterUpdatable(Component* component);
    void UnregisterUpdatable(Component* component);

    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<std::unique_ptr<GameObject>> mGraveyard;
    std::vector<Component*> mUpdatables;
    bool mUpdating = false;
    bool mUpdatablesDirty = false;
};

}  // namespace Engine
