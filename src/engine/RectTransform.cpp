/*
 * Works out rectangles and transforms on demand from the public fields and the parent's layout;
 * nothing is cached, so a changed field shows in the next call. The getters climb through the
 * owners up to the root, while PlaceIn takes a parent placement that is already known. Both ways
 * end in GetLocalRectIn and GetLocalToParentIn, so a layout rule changed there holds for both.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace Engine {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// With sizeDelta 100, pivot 0.5 and anchoredPosition 10 on an axis, the offsets are -40 and 60.
Vec2 RectTransform::GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vec2 RectTransform::GetOffsetMax() const {
    return anchoredPosition + sizeDelta * Vec2{1 - pivot.x, 1 - pivot.y};
}

void RectTransform::SetOffsetMin(Vec2 offsetMin) {
    // Read before the fields change, since it derives from both of them. Moving the minimum from
    // -40 to 0 with the maximum at 60 gives sizeDelta 60 and, for pivot 0.5, anchoredPosition 30.
    const Vec2 offsetMax = GetOffsetMax();
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vec2 offsetMax) {
    const Vec2 offsetMin = GetOffsetMin();
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = mOwner->GetParent();
    // A root sees an empty rectangle at the origin: its anchors add nothing and its size is
    // sizeDelta alone.
    if (parent == nullptr) return {};
    return parent->Rect().GetLocalRect();
}

Vec2 RectTransform::ParentSize() const {
    const Rect r = ParentRect();
    return {r.width, r.height};
}

Vec2 RectTransform::GetSize() const {
    const Rect parent = ParentRect();
    const Rect local = GetLocalRectIn(parent);
    return {local.width, local.height};
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 parent = ParentSize();
    // Solves the size formula of GetLocalRectIn for sizeDelta: anchors 0 to 1 in a parent 400 wide
    // need -100 for a width of 300.
    sizeDelta = size - (anchorMax - anchorMin) * parent;
}

Rect RectTransform::GetLocalRect() const { return GetLocalRectIn(ParentRect()); }

Rect RectTransform::GetLocalRectIn(const Rect& parentRect) const {
    const Vec2 size = (anchorMax - anchorMin) * Vec2{parentRect.width, parentRect.height} + sizeDelta;
    // The pivot is the origin, so a width of 200 with pivot 0.25 spans -50 to 150.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::GetLocalPosition() const {
    const Vec2 p = PivotIn(ParentRect());
    return {p.x, p.y, posZ};
}

Vec2 RectTransform::PivotIn(const Rect& parent) const {
    // Between spread anchors the reference point lies as far along as the pivot does: anchors 0.2
    // and 0.6 with pivot 0.5 give 0.4.
    const Vec2 anchorRef = anchorMin + (anchorMax - anchorMin) * pivot;
    // The parent's rectangle starts at its own pivot's negative offset, not at 0, hence parent.x
    // and parent.y.
    const Vec2 refPoint{parent.x + anchorRef.x * parent.width, parent.y + anchorRef.y * parent.height};
    return refPoint + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec3 position) {
    const Vec3 current = GetLocalPosition();
    // Shifts by the difference, which leaves the anchors and the size as they are.
    anchoredPosition = anchoredPosition + Vec2{position.x - current.x, position.y - current.y};
    posZ = position.z;
}

Affine2D RectTransform::LocalMatrix() const { return GetLocalToParentIn(ParentRect()); }

Affine2D RectTransform::GetLocalToParentIn(const Rect& parentRect) const {
    const Vec2 pivotAt = PivotIn(parentRect);
    // Most objects turn not at all: the same map, without a sine and a cosine.
    if (rotation == 0) return {localScale.x, 0, 0, localScale.y, pivotAt.x, pivotAt.y};
    // Scales first, then turns, then moves, so both act about the pivot.
    return Affine2D::Translate(pivotAt) * Affine2D::RotateDegrees(rotation) *
           Affine2D::Scale({localScale.x, localScale.y});
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    // The parent must be placed first: its rectangle sets the size and position here, and its
    // transform goes on the left.
    return {GetLocalRectIn(parent.rect), parent.localToWorld * GetLocalToParentIn(parent.rect)};
}

RectTransform::Placement RectTransform::GetPlacement() const { return {GetLocalRect(), GetLocalToWorld()}; }

Affine2D RectTransform::GetLocalToWorld() const {
    const GameObject* parent = mOwner->GetParent();
    if (parent == nullptr) return LocalMatrix();
    return parent->Rect().GetLocalToWorld() * LocalMatrix();
}

Vec2 RectTransform::GetWorldPosition() const { return GetLocalToWorld().Apply({0, 0}); }

void RectTransform::SetWorldPosition(Vec2 world) {
    const GameObject* parent = mOwner->GetParent();
    // Local positions are measured in the parent's space, so the object's own scale and rotation
    // play no part.
    const Vec2 local = parent == nullptr ? world : parent->Rect().GetLocalToWorld().Inverse().Apply(world);
    const Vec3 current = GetLocalPosition();
    SetLocalPosition({local.x, local.y, current.z});
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    const Affine2D m = GetLocalToWorld();
    const Rect r = GetLocalRect();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.XMax(), r.y});
    out[2] = m.Apply({r.XMax(), r.YMax()});
    out[3] = m.Apply({r.x, r.YMax()});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // Tested in the object's own space, where its rectangle stays axis-aligned however it is
    // turned in the world.
    const Vec2 local = GetLocalToWorld().Inverse().Apply(world);
    return GetLocalRect().Contains(local);
}

}  // namespace Engine
