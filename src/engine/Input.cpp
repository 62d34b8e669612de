#include "engine/Input.h"

#include <cctype>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/TapHandler.h"
#include "engine/World.h"

namespace Engine {
namespace {

constexpr const char* kKeyNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                     "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
                                     "Enter", "Backspace", "Escape"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsHitBy(const GameObject& object, Vec2 world) {
    for (const auto& component : object.GetComponents()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->raycastTarget) return object.Rect().ContainsWorldPoint(world);
    }
    return false;
}

// Depth-first in draw order; the last hit is the top-most.
void Raycast(const GameObject& object, Vec2 world, const GameObject*& top) {
    if (!object.IsActiveInHierarchy()) return;
    if (IsHitBy(object, world)) top = &object;
    for (size_t i = 0; i < object.GetChildCount(); ++i) Raycast(*object.GetChild(i), world, top);
}

}  // namespace

Key KeyFromName(const char* name) {
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i)
        if (EqualsIgnoringCase(name, kKeyNames[i])) return static_cast<Key>(i);
    return Key::Count;
}

const char* KeyName(Key key) { return key < Key::Count ? kKeyNames[static_cast<size_t>(key)] : "?"; }

Input& Input::Main() { return World::Current().GetInput(); }

GameObject* Input::RaycastWorld(Vec2 world) const {
    const GameObject* top = nullptr;
    Scene::Current().ForEachRoot([&](const GameObject& root) { Raycast(root, world, top); });
    return const_cast<GameObject*>(top);
}

// The object of the first tap handler from the top-most target up, when
// that handler takes taps now.
GameObject* Input::FindTapHandler(Vec2 world, TapHandler*& found) const {
    found = nullptr;
    GameObject* hit = RaycastWorld(world);
    for (GameObject* o = hit; o != nullptr; o = o->GetParent()) {
        for (const auto& component : o->GetComponents()) {
            auto* handler = dynamic_cast<TapHandler*>(component.get());
            if (handler == nullptr) continue;
            if (!handler->IsInteractable()) return nullptr;
            found = handler;
            return o;
        }
    }
    return nullptr;
}

GameObject* Input::TapWorld(Vec2 world) {
    TapHandler* handler = nullptr;
    GameObject* object = FindTapHandler(world, handler);
    if (handler != nullptr) handler->OnTap();
    return object;
}

GameObject* Input::PressWorld(Vec2 world) {
    ReleasePress();
    TapHandler* handler = nullptr;
    GameObject* object = FindTapHandler(world, handler);
    if (handler == nullptr) return nullptr;
    mPressed = handler;
    mPressedLife = object->GetLifeToken();
    handler->OnPressChanged(true);
    return object;
}

void Input::ReleasePress() {
    TapHandler* handler = mPressed;
    const bool alive = !mPressedLife.expired();
    mPressed = nullptr;
    mPressedLife.reset();
    if (handler != nullptr && alive) handler->OnPressChanged(false);
}

GameObject* Input::TapCenterOf(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    const Rect local = object.Rect().GetLocalRect();
    return TapWorld(object.Rect().GetLocalToWorld().Apply(local.Center()));
}

void Input::PressKey(Key key) {
    if (key >= Key::Count) return;
    mKeyDown[static_cast<size_t>(key)] = true;
    mOnKeyDown.OnNext(key);
}

void Input::EndFrame() { mKeyDown.fill(false); }

}  // namespace Engine
