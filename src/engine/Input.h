#pragma once

#include <array>
#include <memory>

#include "engine/DragGesture.h"
#include "engine/Math.h"
#include "engine/Subject.h"

namespace Engine {

class DragHandler;
class GameObject;
class TapHandler;

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter, Backspace, Escape,
    Count
};

// Turns a key name ("A".."Z", "Enter", "Backspace", "Escape", any case) into
// a Key; Key::Count when the name is unknown.
Key KeyFromName(const char* name);
const char* KeyName(Key key);

// Taps and keys as the game sees them. A backend (or a test) feeds events
// in between frames; flags like GetKeyDown hold for the frame that follows
// and are cleared by EndFrame.
//
// A tap goes to the top-most raycast target under the point (the last one
// in draw order), then up the hierarchy to the first tap handler. A handler
// that is not interactable swallows the tap, so does any raycast target
// without a handler (a full-screen shield), exactly as a finger would.
//
// A pointer (the mouse with its button held, or a finger) that goes down
// and moves further than the drag slop becomes a drag when something under
// it takes drags: the top-most raycast target there or its nearest
// ancestor with a drag handler. That handler then follows the pointer
// until it comes up, and the press gives no tap. Without a drag handler
// the press stays a tap however far it moves.
class Input {
public:
    static Input& Main();

    // The top-most active raycast target under a world point, or null.
    GameObject* RaycastWorld(Vec2 world) const;
    // Taps at a world point; answers the object that took the tap, or null.
    GameObject* TapWorld(Vec2 world);
    // Taps at the centre of an object's rectangle, as a finger on it would:
    // what answers is whatever lies on top there (maybe not the object).
    GameObject* TapCenterOf(const GameObject& object);
    // Taps an object's own tap handler, as a finger at its centre would,
    // but only when that finger would reach it: when anything else lies on
    // top there (a window's button, a shield) nothing happens. For keys
    // that stand for an on-screen control, which must not press whatever
    // covers the control.
    GameObject* TapIfUncovered(const GameObject& object);
    // A finger down at a world point: the handler a tap there would reach
    // is told it is held, until ReleasePress (a new press releases the
    // last one first). Answers the held object, or null.
    GameObject* PressWorld(Vec2 world);
    void ReleasePress();

    // A whole pointer gesture in world points: down, any moves, up. Up
    // gives the tap at its point, or ends the drag. A new down cuts the
    // last gesture short first (its drag ends at its last point, no tap).
    GameObject* PointerDown(Vec2 world);
    void PointerMove(Vec2 world);
    void PointerUp(Vec2 world);
    // Ends the gesture without a tap (the pointer left the game area or
    // the window lost it).
    void CancelPointer();
    bool IsDragging() const { return mGesture.IsDragging(); }
    // How far a pointer may move and still tap, in the units of the canvas
    // it presses on (its layout units); the backend sets it from its
    // screen's point size.
    void SetDragSlop(float canvasUnits) { mDragSlop = canvasUnits; }
    float GetDragSlop() const { return mDragSlop; }
    // About 8 points on a phone-sized window over the 1080-unit wide canvas.
    static constexpr float kDefaultDragSlop = 20;
    // A distance in canvas units as a world vector, through the canvas a
    // tap lands on (unchanged without one).
    static Vec2 CanvasToWorldVector(Vec2 canvas);

    // The world point at the centre of an object's rectangle.
    static Vec2 WorldCenterOf(const GameObject& object);

    void PressKey(Key key);
    bool GetKeyDown(Key key) const { return key < Key::Count && mKeyDown[static_cast<size_t>(key)]; }
    bool GetBackKeyDown() const { return GetKeyDown(Key::Escape); }
    // Every key press, as it arrives.
    Subject<Key>& OnKeyDown() { return mOnKeyDown; }

    void EndFrame();

private:
    friend class World;
    Input() = default;
    GameObject* FindTapHandler(Vec2 world, TapHandler*& handler) const;
    DragHandler* FindDragHandler(Vec2 world, std::weak_ptr<void>& life) const;
    DragHandler* LiveDragHandler() const;
    void EndDrag(Vec2 world);

    std::array<bool, static_cast<size_t>(Key::Count)> mKeyDown{};
    TapHandler* mPressed = nullptr;
    std::weak_ptr<void> mPressedLife;
    float mDragSlop = kDefaultDragSlop;
    DragGesture mGesture;
    DragHandler* mDragHandler = nullptr;
    std::weak_ptr<void> mDragLife;
    Vec2 mLastPointer;
    Subject<Key> mOnKeyDown;
};

}  // namespace Engine
