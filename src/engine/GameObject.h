#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace Engine {

// A node of the scene graph: a name, a parent, ordered children, an active
// flag, a rect transform and components. Children are owned by their parent
// and roots by the Scene. Draw order is hierarchy order (a later sibling
// draws above an earlier one).
//
// Lifetime: Destroy() detaches the object at once and ends its life token,
// so timers and tweens bound to it stop immediately; the memory itself is
// released at the end of the frame (Scene::CollectGarbage), which keeps raw
// pointers held during the current frame's callbacks valid.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Makes an object under parent (or a scene root when parent is null).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Copies original (with its children and cloneable components) under
    // parent, or as a scene root. The copy keeps the original's active flag.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static void Destroy(GameObject* object);

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    GameObject* GetParent() const { return mParent; }
    // Moves the object under a new parent (null: a scene root) as its last child.
    void SetParent(GameObject* parent);
    size_t GetChildCount() const { return mChildren.size(); }
    GameObject* GetChild(size_t index) const { return mChildren[index].get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Finds a descendant by a relative path of names separated by '/'
    // ("board/row3/cell0"); inactive objects are found too. Empty path: this.
    GameObject* Find(std::string_view path) const;
    // The names from the root down to this object, separated by '/'.
    std::string GetPath() const;

    void SetActive(bool active);
    bool GetActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }

    RectTransform& Rect() { return mRect; }
    const RectTransform& Rect() const { return mRect; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    template <typename T>
    T* GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return existing;
        return AddComponent<T>();
    }

    // Depth-first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : mChildren)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (const auto& c : mComponents)
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        for (const auto& child : mChildren) child->GetComponentsInChildren(out, includeInactive);
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->mParent)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return mComponents; }

    // Ends when the object is destroyed: timers and tweens hold a weak
    // reference to it and stop when it expires.
    std::weak_ptr<void> GetLifeToken() const { return mLifeToken; }
    bool IsDestroyed() const { return mDestroyed; }

    // Calls fn on this object and every descendant, depth-first.
    template <typename Fn>
    void ForEachInTree(Fn&& fn) {
        fn(*this);
        for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->ForEachInTree(fn);
    }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child);
    void RefreshActiveInHierarchy(bool parentActive);
    void MarkDestroyed();
    static GameObject* CloneTree(const GameObject& original);

    // What a walk down the tree reads of every object comes first, so that
    // an object skipped or placed costs as few cache lines as it can.
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyed = false;
    GameObject* mParent = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    RectTransform mRect{this};
    std::string mName;
    std::shared_ptr<int> mLifeToken = std::make_shared<int>(0);
};

}  // namespace Engine
