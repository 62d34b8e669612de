#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/TweenTarget.h"

namespace Engine {

class GameObject;
class Graphic;

// Ready-made tweens on TweenManager::Main(). Each is bound to the object it
// animates (a Graphic's object for fades and colours) and stops silently
// when that object is destroyed. A null object gives an empty handle (and a
// warning). Start values are read when the tween starts, after its delay.
//
//   TweenShortcuts::Scale(logo, 1.0f, 0.5f).SetEase(Ease::OutCubic).OnComplete([] { ... });
class TweenShortcuts {
public:
    TweenShortcuts() = delete;

    // Moves: the anchored position, the local position or the world (root
    // space) position; the By forms move by an amount from where it starts.
    static Tween MoveAnchored(GameObject* object, Vec2 to, float duration);
    static Tween MoveAnchoredBy(GameObject* object, Vec2 by, float duration);
    static Tween MoveLocal(GameObject* object, Vec3 to, float duration);
    static Tween MoveLocalBy(GameObject* object, Vec3 by, float duration);
    static Tween MoveWorld(GameObject* object, Vec2 to, float duration);
    static Tween MoveWorldBy(GameObject* object, Vec2 by, float duration);

    // Scales every axis (x, y and z) to `to`, or each to its own value.
    static Tween Scale(GameObject* object, float to, float duration);
    static Tween Scale(GameObject* object, Vec3 to, float duration);

    // Rotation in degrees, counter-clockwise. The angle moves numerically,
    // without wrapping: from 180 to 360 turns half a circle.
    static Tween Rotate(GameObject* object, float degrees, float duration);
    static Tween RotateBy(GameObject* object, float degrees, float duration);

    // The alpha of one graphic, keeping its colour.
    static Tween Fade(Graphic* graphic, float alpha, float duration);
    // The alpha of every graphic under root (root's own included), each from
    // its own alpha; filter (when given) picks the graphics to fade.
    // Graphics of inactive objects are faded too unless includeInactive is
    // false. The graphics are gathered when the fade starts.
    static Tween FadeTree(GameObject* root, float alpha, float duration,
                          TweenTarget::GraphicFilter filter = nullptr, bool includeInactive = true);
    static Tween ColorTo(Graphic* graphic, Color to, float duration);

    // An elastic shake by `punch` about the start value that settles back
    // exactly on it: vibrato half swings, each smaller than the last;
    // elasticity 0..1 is how far it swings to the other side (0: not at all).
    // Punches run linearly unless given another ease.
    static Tween PunchPosition(GameObject* object, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(GameObject* object, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(GameObject* object, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1);

    // A float from `from` to `to` handed to setter on every step; bound to
    // owner when given.
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter,
                       const GameObject* owner = nullptr);
    // The same, starting from what getter answers when the tween starts.
    static Tween Value(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration, const GameObject* owner = nullptr);

private:
    static bool Usable(const GameObject* object, const char* name);
    static Tween Start(GameObject& object, TweenTarget target, float duration);
};

}  // namespace Engine
