/*
 * Each shortcut pairs a TweenTarget, which says what changes, with the main TweenManager, which
 * stores the tween and hands back a handle to it. The object and graphic shortcuts check their
 * object with Usable and then go through Start, which makes that object the owner. The Value forms
 * skip both steps because they may have no object at all. No start value is read here; the target
 * captures it when the tween starts.
 */
#include "engine/TweenShortcuts.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/OrvaneLog.h"
#include "engine/TweenManager.h"

namespace Engine {

namespace {

// Punch shapes carry their own decay, so they run on linear time.
Tween Linear(Tween tween) {
    // A node's own default is Ease::OutQuad, which would rush the early swings: halfway through
    // the time it is already at progress 0.75, so 7.5 of 10 half swings would be spent. The ease
    // is kept in the manager's node, so setting it through this handle also holds for the one
    // returned, and a caller can still replace it.
    tween.SetEase(Ease::Linear);
    return tween;
}

}  // namespace

// The null test must come first, since IsDestroyed is called through the pointer. A false answer
// makes the caller return an empty handle; name only labels the warning.
bool TweenShortcuts::Usable(const GameObject* object, const char* name) {
    if (object != nullptr && !object->IsDestroyed()) return true;
    Orvane::OrvaneLog::LogWarning("TweenShortcuts::", name, ": no live object to animate; ignored");
    return false;
}

// Takes a reference, so callers must have passed Usable first. The same object goes in as owner,
// which is what stops the tween when the object is destroyed.
Tween TweenShortcuts::Start(GameObject& object, TweenTarget target, float duration) {
    return TweenManager::Main().CreateTween(std::move(target), duration, &object);
}

Tween TweenShortcuts::MoveAnchored(GameObject* object, Vec2 to, float duration) {
    if (!Usable(object, "MoveAnchored")) return {};
    return Start(*object, TweenTarget::AnchoredPosition(*object, to, false), duration);
}

// The amount is added to the position found when the tween starts, not at this call: an object at
// x 80 now but at 100 when the delay ends moves by 50 to 150.
Tween TweenShortcuts::MoveAnchoredBy(GameObject* object, Vec2 by, float duration) {
    if (!Usable(object, "MoveAnchoredBy")) return {};
    return Start(*object, TweenTarget::AnchoredPosition(*object, by, true), duration);
}

Tween TweenShortcuts::MoveLocal(GameObject* object, Vec3 to, float duration) {
    if (!Usable(object, "MoveLocal")) return {};
    return Start(*object, TweenTarget::LocalPosition(*object, to, false), duration);
}

Tween TweenShortcuts::MoveLocalBy(GameObject* object, Vec3 by, float duration) {
    if (!Usable(object, "MoveLocalBy")) return {};
    return Start(*object, TweenTarget::LocalPosition(*object, by, true), duration);
}

Tween TweenShortcuts::MoveWorld(GameObject* object, Vec2 to, float duration) {
    if (!Usable(object, "MoveWorld")) return {};
    return Start(*object, TweenTarget::WorldPosition(*object, to, false), duration);
}

Tween TweenShortcuts::MoveWorldBy(GameObject* object, Vec2 by, float duration) {
    if (!Usable(object, "MoveWorldBy")) return {};
    return Start(*object, TweenTarget::WorldPosition(*object, by, true), duration);
}

// A factor of 2 becomes {2, 2, 2}; the Vec3 form does the object check, so null may pass through
// here.
Tween TweenShortcuts::Scale(GameObject* object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}

Tween TweenShortcuts::Scale(GameObject* object, Vec3 to, float duration) {
    if (!Usable(object, "Scale")) return {};
    return Start(*object, TweenTarget::Scale(*object, to), duration);
}

Tween TweenShortcuts::Rotate(GameObject* object, float degrees, float duration) {
    if (!Usable(object, "Rotate")) return {};
    return Start(*object, TweenTarget::Rotation(*object, degrees, false), duration);
}

Tween TweenShortcuts::RotateBy(GameObject* object, float degrees, float duration) {
    if (!Usable(object, "RotateBy")) return {};
    return Start(*object, TweenTarget::Rotation(*object, degrees, true), duration);
}

// The conditional sends a null graphic and a graphic without an object down the same warning path,
// so the dereference below is reached only with both present.
Tween TweenShortcuts::Fade(Graphic* graphic, float alpha, float duration) {
    if (!Usable(graphic != nullptr ? graphic->GetGameObject() : nullptr, "Fade")) return {};
    return Start(*graphic->GetGameObject(), TweenTarget::Alpha(*graphic, alpha), duration);
}

// Only root is the owner. Graphics below it can disappear during the fade, and the target skips
// those one by one.
Tween TweenShortcuts::FadeTree(GameObject* root, float alpha, float duration, TweenTarget::GraphicFilter filter,
                               bool includeInactive) {
    if (!Usable(root, "FadeTree")) return {};
    return Start(*root, TweenTarget::TreeAlpha(*root, alpha, std::move(filter), includeInactive), duration);
}

Tween TweenShortcuts::ColorTo(Graphic* graphic, Color to, float duration) {
    if (!Usable(graphic != nullptr ? graphic->GetGameObject() : nullptr, "ColorTo")) return {};
    return Start(*graphic->GetGameObject(), TweenTarget::Colour(*graphic, to), duration);
}

Tween TweenShortcuts::PunchPosition(GameObject* object, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!Usable(object, "PunchPosition")) return {};
    return Linear(Start(*object, TweenTarget::PunchPosition(*object, punch, vibrato, elasticity), duration));
}

Tween TweenShortcuts::PunchScale(GameObject* object, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!Usable(object, "PunchScale")) return {};
    return Linear(Start(*object, TweenTarget::PunchScale(*object, punch, vibrato, elasticity), duration));
}

Tween TweenShortcuts::PunchRotation(GameObject* object, float degrees, float duration, int vibrato,
                                    float elasticity) {
    if (!Usable(object, "PunchRotation")) return {};
    return Linear(Start(*object, TweenTarget::PunchRotation(*object, degrees, vibrato, elasticity), duration));
}

// With a null owner nothing ends this tween early except a kill or a clear, so whatever setter
// captures must live as long as the tween does.
Tween TweenShortcuts::Value(float from, float to, float duration, std::function<void(float)> setter,
                            const GameObject* owner) {
    return TweenManager::Main().CreateTween(TweenTarget::Value(from, to, std::move(setter)), duration, owner);
}

Tween TweenShortcuts::Value(std::function<float()> getter, std::function<void(float)> setter, float to,
                            float duration, const GameObject* owner) {
    return TweenManager::Main().CreateTween(TweenTarget::Value(std::move(getter), to, std::move(setter)),
                                            duration, owner);
}

}  // namespace Engine
