/*
 * Keeps the root objects, walks the registered components once per Update, and holds destroyed
 * objects until they are freed. Ownership of a root comes in through AddRoot and goes out through
 * DetachRoot, while an object given to Bury stays allocated until CollectGarbage. Unregistering a
 * component leaves a null slot, which is removed when an Update finishes.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Engine {

Scene& Scene::Current() { return World::Current().GetScene(); }

Scene::~Scene() { Clear(); }

GameObject* Scene::GetRoot(size_t index) const { return index < mRoots.size() ? mRoots[index].get() : nullptr; }

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Only the first root with the name is searched; a later root of the same name is not tried
    // when this one lacks the rest.
    for (const auto& root : mRoots)
        if (root->GetName() == rootName) return root->Find(rest);
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
    root->mParent = nullptr;
    // root is empty after the move, so the pointer is taken first.
    GameObject* raw = root.get();
    mRoots.push_back(std::move(root));
    raw->RefreshActiveInHierarchy(true);
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    for (auto it = mRoots.begin(); it != mRoots.end(); ++it) {
        if (it->get() == root) {
            // Moved out before the erase, which would otherwise destroy the object along with its
            // slot.
            std::unique_ptr<GameObject> owned = std::move(*it);
            mRoots.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::Bury(std::unique_ptr<GameObject> object) { mGraveyard.push_back(std::move(object)); }

void Scene::RegisterUpdatable(Component* component) { mUpdatables.push_back(component); }

void Scene::UnregisterUpdatable(Component* component) {
    // Cleared in place so an Update loop in progress keeps its indices.
    for (auto& c : mUpdatables)
        if (c == component) c = nullptr;
    mUpdatablesDirty = true;
}

void Scene::Update(float deltaSeconds) {
    mUpdating = true;
    // Components added during this loop are appended and run next frame.
    const size_t count = mUpdatables.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mUpdatables[i];
        if (c != nullptr && c->GetGameObject()->IsActiveInHierarchy()) c->Update(deltaSeconds);
    }
    mUpdating = false;
    if (mUpdatablesDirty) {
        std::erase(mUpdatables, nullptr);
        mUpdatablesDirty = false;
    }
}

void Scene::CollectGarbage() {
    // Freeing can destroy further objects (a component's OnDestroy); loop until settled.
    while (!mGraveyard.empty()) {
        std::vector<std::unique_ptr<GameObject>> dead;
        // Swapped out first, so an object buried during the frees lands in mGraveyard for the next
        // round and not in the vector being emptied.
        dead.swap(mGraveyard);
        dead.clear();
    }
}

void Scene::Clear() {
    while (!mRoots.empty()) GameObject::Destroy(mRoots.back().get());
    CollectGarbage();
    mUpdatables.clear();
    mUpdatablesDirty = false;
}

}  // namespace Engine
