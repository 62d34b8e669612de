/*
 * Describes one animated property and turns progress into writes. A factory fills in the property,
 * the end value and the object; Capture then fixes the start value, and Apply blends between the
 * two. Capture has to run before the first Apply, or the blend would begin from unset start
 * values. Most numeric properties share the Vec3 pair mFrom and mTo, with single numbers kept in
 * x, so one read and one write method serve them all. The object and graphic pointers are used
 * unchecked, except in tree fades, which hold a life token for each graphic.
 */
#include "engine/TweenTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

// Fields not set here keep their header defaults; mRelative stays false, so factories for absolute
// values need not touch it.
TweenTarget TweenTarget::For(Property property, GameObject* object) {
    TweenTarget target;
    target.mProperty = property;
    target.mObject = object;
    return target;
}

TweenTarget TweenTarget::AnchoredPosition(GameObject& object, Vec2 value, bool relative) {
    TweenTarget target = For(Property::AnchoredPosition, &object);
    // Only x and y matter here: WriteVector leaves z out for this property.
    target.mTo = {value.x, value.y};
    target.mRelative = relative;
    return target;
}

TweenTarget TweenTarget::LocalPosition(GameObject& object, Vec3 value, bool relative) {
    TweenTarget target = For(Property::LocalPosition, &object);
    target.mTo = value;
    target.mRelative = relative;
    return target;
}

TweenTarget TweenTarget::WorldPosition(GameObject& object, Vec2 value, bool relative) {
    TweenTarget target = For(Property::WorldPosition, &object);
    target.mTo = {value.x, value.y};
    target.mRelative = relative;
    return target;
}

TweenTarget TweenTarget::Scale(GameObject& object, Vec3 scale) {
    TweenTarget target = For(Property::Scale, &object);
    target.mTo = scale;
    return target;
}

TweenTarget TweenTarget::Rotation(GameObject& object, float degrees, bool relative) {
    TweenTarget target = For(Property::Rotation, &object);
    target.mTo = {degrees, 0};
    target.mRelative = relative;
    return target;
}

TweenTarget TweenTarget::Alpha(Graphic& graphic, float alpha) {
    // The object is recorded for GetObject; reading and writing the alpha go through mGraphic.
    TweenTarget target = For(Property::Alpha, graphic.GetGameObject());
    target.mGraphic = &graphic;
    target.mTo = {alpha, 0};
    return target;
}

// Only stores the request. The filter runs later, in CaptureTree, so anything it refers to must
// still exist when the fade starts.
TweenTarget TweenTarget::TreeAlpha(GameObject& root, float alpha, GraphicFilter filter, bool includeInactive) {
    TweenTarget target = For(Property::TreeAlpha, &root);
    target.mTo = {alpha, 0};
    target.mFilter = std::move(filter);
    target.mIncludeInactive = includeInactive;
    return target;
}

TweenTarget TweenTarget::Colour(Graphic& graphic, Color colour) {
    TweenTarget target = For(Property::Colour, graphic.GetGameObject());
    target.mGraphic = &graphic;
    target.mToColour = colour;
    return target;
}

TweenTarget TweenTarget::PunchPosition(GameObject& object, Vec3 punch, int vibrato, float elasticity) {
    TweenTarget target = For(Property::PunchPosition, &object);
    target.mTo = punch;
    // At least one half swing, because 0 would make the sine 0 throughout and a negative count
    // would swing the wrong way first.
    target.mVibrato = std::max(1, vibrato);
    // Above 1 the swing back would outgrow the swing out; below 0 it would flip over to the
    // punch's own side.
    target.mElasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return target;
}

TweenTarget TweenTarget::PunchScale(GameObject& object, Vec3 punch, int vibrato, float elasticity) {
    // Borrows the limits on vibrato and elasticity from PunchPosition, then changes only which
    // property is read and written.
    TweenTarget target = PunchPosition(object, punch, vibrato, elasticity);
    target.mProperty = Property::PunchScale;
    return target;
}

TweenTarget TweenTarget::PunchRotation(GameObject& object, float degrees, int vibrato, float elasticity) {
    TweenTarget target = PunchPosition(object, {degrees, 0}, vibrato, elasticity);
    target.mProperty = Property::PunchRotation;
    return target;
}

TweenTarget TweenTarget::Value(float from, float to, std::function<void(float)> setter) {
    // There is no object, so Capture and Apply must deal with Value before they reach the vector
    // methods, which dereference mObject.
    TweenTarget target = For(Property::Value, nullptr);
    target.mFrom = {from, 0};
    target.mTo = {to, 0};
    target.mSetter = std::move(setter);
    return target;
}

TweenTarget TweenTarget::Value(std::function<float()> getter, float to, std::function<void(float)> setter) {
    // The 0 only holds the place until Capture calls the getter; with an empty getter it remains
    // the start value.
    TweenTarget target = Value(0, to, std::move(setter));
    target.mGetter = std::move(getter);
    return target;
}

bool TweenTarget::IsPunch() const {
    return mProperty == Property::PunchPosition || mProperty == Property::PunchScale ||
           mProperty == Property::PunchRotation;
}

// Must cover the same properties as WriteVector, field for field, or a tween would start from one
// quantity and write another.
Vec3 TweenTarget::ReadVector() const {
    RectTransform& rect = mObject->Rect();
    switch (mProperty) {
        case Property::AnchoredPosition: return {rect.anchoredPosition.x, rect.anchoredPosition.y};
        case Property::LocalPosition: return rect.GetLocalPosition();
        // Reads the very fields that WriteVector sets for a punch, so the final write puts back
        // exactly what was captured.
        case Property::PunchPosition: return {rect.anchoredPosition.x, rect.anchoredPosition.y, rect.posZ};
        case Property::WorldPosition: {
            const Vec2 world = rect.GetWorldPosition();
            return {world.x, world.y};
        }
        case Property::Scale:
        case Property::PunchScale: return rect.localScale;
        case Property::Rotation:
        case Property::PunchRotation: return {rect.rotation, 0};
        default: return {};
    }
}

void TweenTarget::WriteVector(Vec3 value) {
    RectTransform& rect = mObject->Rect();
    switch (mProperty) {
        case Property::AnchoredPosition: rect.anchoredPosition = {value.x, value.y}; break;
        case Property::LocalPosition: rect.SetLocalPosition(value); break;
        case Property::PunchPosition:
            rect.anchoredPosition = {value.x, value.y};
            rect.posZ = value.z;
            break;
        case Property::WorldPosition: rect.SetWorldPosition({value.x, value.y}); break;
        case Property::Scale:
        case Property::PunchScale: rect.localScale = value; break;
        case Property::Rotation:
        case Property::PunchRotation: rect.rotation = value.x; break;
        default: break;
    }
}

// Must run once per tween. A relative target is made absolute in place: from 100 by 50 sets mTo to
// 150, and a second call at 150 would make it 300.
void TweenTarget::Capture() {
    switch (mProperty) {
        case Property::None: return;
        case Property::Alpha: mFrom = {mGraphic->GetAlpha(), 0}; return;
        case Property::Colour: mFromColour = mGraphic->GetColor(); return;
        case Property::TreeAlpha: CaptureTree(); return;
        case Property::Value:
            if (mGetter) mFrom = {mGetter(), 0};
            return;
        default: break;
    }
    mFrom = ReadVector();
    // Punches arrive here with mRelative false, so their mTo stays the size of the swing rather
    // than an end value.
    if (mRelative) mTo = mFrom + mTo;
}

void TweenTarget::CaptureTree() {
    // One scratch list for every tree fade: all of this runs on the main thread.
    static std::vector<Graphic*> found;
    // The list outlives each call, so old pointers must go first; its capacity is kept for the
    // next fade. The filter runs while the list is being walked, so it must not start another tree
    // capture.
    found.clear();
    mObject->GetComponentsInChildren<Graphic>(found, mIncludeInactive);
    mFades.clear();
    for (Graphic* graphic : found) {
        if (mFilter && !mFilter(*graphic)) continue;
        // Keeps each graphic's own starting alpha along with its object's life token, which
        // ApplyTree tests before using the pointer.
        mFades.push_back({graphic, graphic->GetGameObject()->GetLifeToken(), graphic->GetAlpha()});
    }
}

// Gives the share of the punch to add at t. With vibrato 10 and elasticity 0.5, t 0.05 is the
// first peak, 1 * 0.95 = 0.95, and t 0.15 the first swing back, -1 * 0.5 * 0.85 = -0.425.
float TweenTarget::PunchWave(float t) const {
    // The sine of a rounded multiple of pi is not exactly 0, so both ends are forced to 0 and the
    // value settles precisely on its start.
    if (t <= 0 || t >= 1) return 0;
    float wave = std::sin(t * kPi * static_cast<float>(mVibrato));
    if (wave < 0) wave *= mElasticity;
    return wave * (1 - t);  // the swing dies away to nothing at the end
}

void TweenTarget::ApplyTree(float t) {
    for (const FadeEntry& fade : mFades) {
        if (fade.life.expired()) continue;
        // Graphics at alpha 1 and 0.4 fading to 0 stand at 0.5 and 0.2 halfway, keeping their
        // proportions.
        fade.graphic->SetAlpha(Lerp(fade.startAlpha, mTo.x, t));
    }
}

// Works from the captured values, not the current ones, so repeated calls do not add up and t may
// also run backwards.
void TweenTarget::Apply(float t) {
    switch (mProperty) {
        case Property::None: return;
        case Property::Alpha: mGraphic->SetAlpha(Lerp(mFrom.x, mTo.x, t)); return;
        case Property::Colour: mGraphic->SetColor(Lerp(mFromColour, mToColour, t)); return;
        case Property::TreeAlpha: ApplyTree(t); return;
        case Property::Value:
            // Calling an empty std::function would throw, so a missing setter means the value is
            // dropped.
            if (mSetter) mSetter(Lerp(mFrom.x, mTo.x, t));
            return;
        default: break;
    }
    if (IsPunch()) {
        // Here mTo is an offset: a punch of 40 at wave -0.425 writes the start value minus 17.
        WriteVector(mFrom + mTo * PunchWave(t));
    } else {
        WriteVector(Lerp(mFrom, mTo, t));
    }
}

}  // namespace Engine
