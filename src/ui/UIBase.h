#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Orvane::UI {

// The base of every window component. A window's key is its
// namespace-qualified class name ("Orvane.UI.CommonTipsDialog"); it comes
// from the class registration (UIClassRegistry) unless set explicitly.
class UIBase : public Engine::Component {
public:
    // The key: the one set with SetUIClassName, else the registered key of
    // this object's class, else empty.
    std::string GetUIClassName() const;
    void SetUIClassName(std::string name) { mUIClassName = std::move(name); }

    virtual void OnInit() {}
    // Destroys the window's object.
    virtual void OnUIDestroy();

    // Positions in a camera set's root space (reference pixels) and in world
    // units differ by the scale of that set's root (UISceneBuilder).
    static Engine::Vec3 WorldPosToUIPos(Engine::Vec3 worldPos, const std::string& cameraKey = {});
    static Engine::Vec3 UIPosToWorldPos(Engine::Vec3 uiPos, const std::string& cameraKey = {});

private:
    std::string mUIClassName;
};

}  // namespace Orvane::UI
