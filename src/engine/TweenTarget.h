#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class GameObject;
class Graphic;

// What a tween animates: one property of an object (position, scale,
// rotation, alpha, colour), the alphas of every graphic under an object, a
// punch (a decaying shake about the start value) or a plain float handed to
// a setter. The start value is read when the tween starts (after its delay),
// so a tween queued behind another continues from where that one ended.
//
// The target does not check lifetimes: its tween stops before the owner is
// gone. Tree fades check each graphic's own object, because a child can be
// destroyed while its root lives on.
class TweenTarget {
public:
    using GraphicFilter = std::function<bool(const Graphic&)>;

    enum class Property : uint8_t {
        None,
        AnchoredPosition,
        LocalPosition,
        WorldPosition,
        Scale,
        Rotation,
        Alpha,
        TreeAlpha,
        Colour,
        PunchPosition,
        PunchScale,
        PunchRotation,
        Value,
    };

    // Relative targets (By forms) add the amount to the start value.
    static TweenTarget AnchoredPosition(GameObject& object, Vec2 value, bool relative);
    static TweenTarget LocalPosition(GameObject& object, Vec3 value, bool relative);
    static TweenTarget WorldPosition(GameObject& object, Vec2 value, bool relative);
    static TweenTarget Scale(GameObject& object, Vec3 scale);
    static TweenTarget Rotation(GameObject& object, float degrees, bool relative);
    static TweenTarget Alpha(Graphic& graphic, float alpha);
    // Every graphic under root (root included) that passes the filter (no
    // filter: all of them), each from its own alpha to alpha.
    static TweenTarget TreeAlpha(GameObject& root, float alpha, GraphicFilter filter, bool includeInactive);
    static TweenTarget Colour(Graphic& graphic, Color colour);
    // vibrato: how many half swings the shake makes; elasticity (0..1): how
    // far it swings to the opposite side of the start value.
    static TweenTarget PunchPosition(GameObject& object, Vec3 punch, int vibrato, float elasticity);
    static TweenTarget PunchScale(GameObject& object, Vec3 punch, int vibrato, float elasticity);
    static TweenTarget PunchRotation(GameObject& object, float degrees, int vibrato, float elasticity);
    static TweenTarget Value(float from, float to, std::function<void(float)> setter);
    // Reads the start from getter when the tween starts.
    static TweenTarget Value(std::function<float()> getter, float to, std::function<void(float)> setter);

    Property GetProperty() const { return mProperty; }
    // The object whose lifetime bounds the tween (null for plain values).
    GameObject* GetObject() const { return mObject; }

    // Reads the start values; called once, when the tween starts.
    void Capture();
    // Writes the value at eased progress t (0: the start, 1: the end).
    void Apply(float t);

private:
    struct FadeEntry {
        Graphic* graphic;
        std::weak_ptr<void> life;
        float startAlpha;
    };

    static TweenTarget For(Property property, GameObject* object);
    bool IsPunch() const;
    Vec3 ReadVector() const;
    void WriteVector(Vec3 value);
    void CaptureTree();
    void ApplyTree(float t);
    float PunchWave(float t) const;

    Property mProperty = Property::None;
    bool mRelative = false;
    GameObject* mObject = nullptr;
    Graphic* mGraphic = nullptr;
    Vec3 mFrom, mTo;  // positions, scales, rotation (x) and alpha (x)
    Color mFromColour, mToColour;
    int mVibrato = 10;
    float mElasticity = 1;
    std::vector<FadeEntry> mFades;
    GraphicFilter mFilter;
    bool mIncludeInactive = true;
    std::function<void(float)> mSetter;
    std::function<float()> mGetter;
};

}  // namespace Engine
