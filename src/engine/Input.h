#pragma once

#include <array>
#include <memory>

#include "engine/Math.h"
#include "engine/Subject.h"

namespace Engine {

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
    // A finger down at a world point: the handler a tap there would reach
    // is told it is held, until ReleasePress (a new press releases the
    // last one first). Answers the held object, or null.
    GameObject* PressWorld(Vec2 world);
    void ReleasePress();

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

    std::array<bool, static_cast<size_t>(Key::Count)> mKeyDown{};
    TapHandler* mPressed = nullptr;
    std::weak_ptr<void> mPressedLife;
    Subject<Key> mOnKeyDown;
};

}  // namespace Engine
