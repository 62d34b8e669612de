/*
 * Keeps the tree of game objects: creation, copying, reparenting, activation and destruction.
 * Ownership travels as a unique_ptr between a parent's child list and the Scene's roots, with the
 * raw pointer taken before each move. DetachChild and AdoptChild carry out the moves below a
 * parent, and adopting also works out the active state anew. Destroy runs the callbacks while the
 * object is still in its place, then detaches it and hands it to the Scene to bury.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

namespace Engine {

GameObject::GameObject(std::string name) : mName(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so a component's OnDestroy still sees its parent.
    mChildren.clear();
    mComponents.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(object));
    } else {
        Scene::Current().AddRoot(std::move(object));
    }
    return raw;
}

// Returns an owning raw pointer that the caller must take over. The copy has its own life token
// and is never marked destroyed.
GameObject* GameObject::CloneTree(const GameObject& original) {
    auto copy = std::make_unique<GameObject>(original.mName);
    copy->mRect = original.mRect;
    // Set after the assignment, so that the copied rect belongs to the copy and not to the
    // original.
    copy->mRect.mOwner = copy.get();
    copy->mActiveSelf = original.mActiveSelf;
    // Inactive until adopted, so each component gets one OnEnable.
    copy->mActiveInHierarchy = false;
    for (const auto& component : original.mComponents) {
        // A component whose Clone returns null is left out of the copy.
        if (auto cloned = component->Clone()) copy->Attach(std::move(cloned));
    }
    GameObject* raw = copy.release();
    for (const auto& child : original.mChildren) {
        GameObject* childCopy = CloneTree(*child);
        // Linked directly rather than through AdoptChild, because the whole copy stays inactive
        // until its top object is adopted.
        raw->mChildren.emplace_back(childCopy);
        childCopy->mParent = raw;
    }
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy(CloneTree(original));
    GameObject* raw = copy.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(copy));
    } else {
        Scene::Current().AddRoot(std::move(copy));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (object == nullptr || object->mDestroyed) return;
    // Marked before it is detached, so OnDisable and OnDestroy can still reach the parent.
    object->MarkDestroyed();
    std::unique_ptr<GameObject> owned =
        object->mParent != nullptr ? object->mParent->DetachChild(object) : Scene::Current().DetachRoot(object);
    if (owned) Scene::Current().Bury(std::move(owned));
}

// Works from the deepest objects up. Within one object, every OnDisable comes before the first
// OnDestroy, and an inactive object gets no OnDisable.
void GameObject::MarkDestroyed() {
    for (auto& child : mChildren) child->MarkDestroyed();
    if (mActiveInHierarchy) {
        for (auto& c : mComponents) c->OnDisable();
    }
    for (auto& c : mComponents) {
        c->OnDestroy();
        if (c->WantsUpdate()) Scene::Current().UnregisterUpdatable(c.get());
    }
    mDestroyed = true;
    mActiveInHierarchy = false;
    // Dropping the token expires the weak references held by timers and tweens.
    mLifeToken.reset();
}

// The owner is set and the component stored before OnEnable, so the callback can use its object
// and find itself there. Updatable components are registered even while the object is inactive.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->mGameObject = this;
    Component* raw = component.get();
    mComponents.push_back(std::move(component));
    if (raw->WantsUpdate()) Scene::Current().RegisterUpdatable(raw);
    if (mActiveInHierarchy) raw->OnEnable();
}

// Leaves the active state as it was; moving between two active parents therefore triggers no
// OnDisable or OnEnable.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    for (auto it = mChildren.begin(); it != mChildren.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            mChildren.erase(it);
            owned->mParent = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->mParent = this;
    GameObject* raw = child.get();
    mChildren.push_back(std::move(child));
    raw->RefreshActiveInHierarchy(mActiveInHierarchy);
}

void GameObject::SetParent(GameObject* parent) {
    // A move under itself or a descendant is refused, since the object would end up owning itself.
    // Naming the current parent only moves it to the end.
    if (parent == mParent || parent == this || (parent != nullptr && parent->IsDescendantOf(this))) {
        if (parent == mParent && parent != nullptr) SetAsLastSibling();
        return;
    }
    std::unique_ptr<GameObject> self = mParent != nullptr ? mParent->DetachChild(this) : Scene::Current().DetachRoot(this);
    if (!self) return;
    if (parent != nullptr) {
        parent->AdoptChild(std::move(self));
    } else {
        Scene::Current().AddRoot(std::move(self));
    }
}

int GameObject::GetSiblingIndex() const {
    if (mParent == nullptr) return 0;
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index counts after removal: moving A to 2 in A, B, C, D gives B, C, A, D. Out-of-range
// values are clamped, and roots are left alone.
void GameObject::SetSiblingIndex(int index) {
    if (mParent == nullptr) return;
    auto& siblings = mParent->mChildren;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    if (index < 0) index = 0;
    if (index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Far beyond any real child count, so the clamp turns it into the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = mParent; o != nullptr; o = o->mParent)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty names, so leading, doubled or trailing slashes make no difference.
        if (name.empty()) continue;
        const GameObject* next = nullptr;
        // The first child with the name wins and there is no going back: if two siblings are
        // called "a", "a/b" is looked up only in the earlier one.
        for (const auto& child : current->mChildren) {
            if (child->mName == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

// A name that itself contains '/' gives a path Find cannot follow.
std::string GameObject::GetPath() const {
    if (mParent == nullptr) return mName;
    return mParent->GetPath() + "/" + mName;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active || mDestroyed) return;
    mActiveSelf = active;
    // A root has no parent to hold it back, so it counts as being under an active one.
    RefreshActiveInHierarchy(mParent == nullptr ? true : mParent->mActiveInHierarchy);
}

// An object is active only if its parent is and its own flag is set; a child switched off by its
// own flag stays off when the parent comes back.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && mActiveSelf && !mDestroyed;
    if (now == mActiveInHierarchy) {
        // Children may still differ when this object was just adopted.
        for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshActiveInHierarchy(now);
        return;
    }
    // Stored before the callbacks, so they already see the new state. The object's own components
    // hear of it before its children do.
    mActiveInHierarchy = now;
    for (size_t i = 0; i < mComponents.size(); ++i) {
        if (now) {
            mComponents[i]->OnEnable();
        } else {
            mComponents[i]->OnDisable();
        }
    }
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshActiveInHierarchy(now);
}

}  // namespace Engine
