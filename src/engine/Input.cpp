/*
 * Turns pointer positions and key presses into calls on the handlers of scene objects. A raycast
 * through the active tree finds the top-most target, and a walk up its parents finds the handler
 * for a tap, a press or a drag. A pointer gesture starts as a press with a possible drag handler
 * beside it, and ends either as a tap or as a drag, not both. Handlers are held as raw pointers
 * next to a life token of their object, which is checked before a later call.
 */
#include "engine/Input.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/DragHandler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScreenViewport.h"
#include "engine/TapHandler.h"
#include "engine/World.h"

namespace Engine {
namespace {

// Indexed by the value of Key, so the order must match the enum, and a new key needs its name at
// the same position.
constexpr const char* kKeyNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                     "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
                                     "Enter", "Backspace", "Escape"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first graphic that is a raycast target decides for the whole object. The point is brought
// into local space, so a rotated or scaled rectangle is tested by its real shape.
bool IsHitBy(const GameObject& object, const RectTransform::Placement& placement, Vec2 world) {
    for (const auto& component : object.GetComponents()) {
        const Graphic* graphic = component->AsGraphic();
        if (graphic != nullptr && graphic->raycastTarget)
            return placement.rect.Contains(placement.localToWorld.Inverse().Apply(world));
    }
    return false;
}

// Depth-first in draw order, each object placed from its parent's; the
// last hit is the top-most.
void Raycast(const GameObject& object, const RectTransform::Placement& parent, Vec2 world, const GameObject*& top) {
    // An inactive object ends the walk here, so its whole subtree is skipped.
    if (!object.IsActiveInHierarchy()) return;
    const RectTransform::Placement placement = object.Rect().PlaceIn(parent);
    if (IsHitBy(object, placement, world)) top = &object;
    // As in drawing, the next child is fetched while this one's subtree is looked at.
    const size_t count = object.GetChildCount();
    for (size_t i = 0; i < count; ++i) {
        if (i + 1 < count) __builtin_prefetch(object.GetChild(i + 1));
        Raycast(*object.GetChild(i), placement, world, top);
    }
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
    // The same top is carried through the roots, so a hit in a later root replaces one in an
    // earlier root.
    Scene::Current().ForEachRoot([&](const GameObject& root) { Raycast(root, {}, world, top); });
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
    // The state is stored before the handler is told, so a release from inside the callback finds
    // the press.
    mPressedLife = object->GetLifeToken();
    handler->OnPressChanged(true);
    return object;
}

void Input::ReleasePress() {
    // The press is copied out and cleared first, so a nested call finds nothing to release and the
    // handler is told once. An expired token means the object is gone, and its pointer is not
    // touched.
    TapHandler* handler = mPressed;
    const bool alive = !mPressedLife.expired();
    mPressed = nullptr;
    mPressedLife.reset();
    if (handler != nullptr && alive) handler->OnPressChanged(false);
}

// Unlike a tap, a drag is not stopped by a handler that refuses it: a
// list inside a scroll view scrolls even where a row takes no drags.
DragHandler* Input::FindDragHandler(Vec2 world, std::weak_ptr<void>& life) const {
    for (GameObject* o = RaycastWorld(world); o != nullptr; o = o->GetParent()) {
        for (const auto& component : o->GetComponents()) {
            auto* handler = dynamic_cast<DragHandler*>(component.get());
            if (handler == nullptr || !handler->IsDraggable()) continue;
            life = o->GetLifeToken();
            return handler;
        }
    }
    return nullptr;
}

DragHandler* Input::LiveDragHandler() const { return mDragLife.expired() ? nullptr : mDragHandler; }

GameObject* Input::PointerDown(Vec2 world) {
    CancelPointer();
    GameObject* pressed = PressWorld(world);
    mDragHandler = FindDragHandler(world, mDragLife);
    // The slop becomes a world length: 20 canvas units under a scale of 0.5 give 10. Taking the
    // length of the vector keeps it right under a rotated canvas.
    const Vec2 slop = CanvasToWorldVector({mDragSlop, 0});
    mGesture.SetSlop(std::hypot(slop.x, slop.y));
    mGesture.Press(world);
    mLastPointer = world;
    return pressed;
}

void Input::PointerMove(Vec2 world) {
    if (!mGesture.IsDown()) return;
    DragHandler* handler = LiveDragHandler();
    if (mGesture.IsDragging()) {
        const Vec2 delta = world - mLastPointer;
        mLastPointer = world;
        if (handler != nullptr && (delta.x != 0 || delta.y != 0)) handler->OnDrag({world, delta});
        return;
    }
    // Without a live handler the gesture is not told of the move, so it cannot turn into a drag.
    if (handler == nullptr || !mGesture.Move(world)) return;
    // The held element lets go without a tap; the drag starts from the
    // press point so that what was under the finger stays under it.
    ReleasePress();
    const Vec2 start = mGesture.GetPressPosition();
    mLastPointer = world;
    handler->OnBeginDrag(start);
    // Looked up again because OnBeginDrag may have destroyed the object. The first delta covers
    // the whole way from the press: pressed at x 100 and now at 130, it is 30.
    if (DragHandler* still = LiveDragHandler()) still->OnDrag({world, world - start});
}

// A tap comes before the release, so that the pressed element knows, when
// the tap arrives, that a finger is still on it.
void Input::PointerUp(Vec2 world) {
    if (!mGesture.IsDown()) {
        ReleasePress();
        return;
    }
    // The final point counts as a move too, so a jump past the slop on release ends as a drag
    // instead of a tap.
    PointerMove(world);
    if (mGesture.IsDragging()) {
        EndDrag(world);
        return;
    }
    // The gesture is cleared before the tap runs, so a handler that asks sees no drag or press
    // gesture in progress.
    mGesture.Release();
    mDragHandler = nullptr;
    mDragLife.reset();
    TapWorld(world);
    ReleasePress();
}

void Input::CancelPointer() {
    if (mGesture.IsDragging()) EndDrag(mLastPointer);
    mGesture.Release();
    mDragHandler = nullptr;
    mDragLife.reset();
    ReleasePress();
}

void Input::EndDrag(Vec2 world) {
    // Fetched before the reset below, which would make it look dead. The callback comes last, when
    // the input is ready for a new gesture.
    DragHandler* handler = LiveDragHandler();
    mGesture.Release();
    mDragHandler = nullptr;
    mDragLife.reset();
    if (handler != nullptr) handler->OnEndDrag(world);
}

Vec2 Input::CanvasToWorldVector(Vec2 canvas) {
    const Canvas* top = ScreenViewport::TopCanvas();
    if (top == nullptr || top->GetGameObject() == nullptr) return canvas;
    const Affine2D toWorld = top->GetGameObject()->Rect().GetLocalToWorld();
    // Subtracting the mapped origin removes the canvas's position: with scale 0.5 and offset 300,
    // x 20 maps to 310, less 300 is 10.
    return toWorld.Apply(canvas) - toWorld.Apply({0, 0});
}

Vec2 Input::WorldCenterOf(const GameObject& object) {
    const Rect local = object.Rect().GetLocalRect();
    return object.Rect().GetLocalToWorld().Apply(local.Center());
}

GameObject* Input::TapCenterOf(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    return TapWorld(WorldCenterOf(object));
}

GameObject* Input::TapIfUncovered(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    TapHandler* handler = nullptr;
    GameObject* reached = FindTapHandler(WorldCenterOf(object), handler);
    // The handler must sit on this very object; one found on a parent or on a covering object does
    // not count.
    if (handler == nullptr || reached != &object) return nullptr;
    handler->OnTap();
    return reached;
}

void Input::PressKey(Key key) {
    // Key::Count is what an unknown name yields; it would index past the end of the array.
    if (key >= Key::Count) return;
    // The flag is set before the subscribers hear of the key, so GetKeyDown already answers true
    // inside them.
    mKeyDown[static_cast<size_t>(key)] = true;
    mOnKeyDown.OnNext(key);
}

void Input::EndFrame() { mKeyDown.fill(false); }

}  // namespace Engine
