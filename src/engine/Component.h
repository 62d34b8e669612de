#pragma once

#include <memory>

namespace Engine {

class GameObject;
class Graphic;

// Behaviour or data attached to a GameObject. The object owns its
// components; a component lives exactly as long as its object.
class Component {
public:
    virtual ~Component() = default;

    GameObject* GetGameObject() const { return mGameObject; }

    // A copy for a cloned object; components that cannot be copied return null
    // and are left off the clone.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Called when the object becomes active or inactive in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called once, right before the component and its object go away.
    virtual void OnDestroy() {}

    // Components that want per-frame calls override WantsUpdate to return
    // true; Update runs only while the object is active in the hierarchy.
    virtual bool WantsUpdate() const { return false; }
    virtual void Update(float /*deltaSeconds*/) {}

    // The component as a Graphic, or null: the scene walks of drawing and
    // of taps ask every component, and a cast costs them more than this call.
    virtual const Graphic* AsGraphic() const { return nullptr; }

protected:
    Component() = default;
    Component(const Component&) : mGameObject(nullptr) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    GameObject* mGameObject = nullptr;
};

// Gives a component a Clone() that copy-constructs it.
template <typename Derived, typename Base = Component>
class CloneableComponent : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
