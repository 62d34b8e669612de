#pragma once

#include "engine/Math.h"

namespace Engine {

class GameObject;

// The layout of an object inside its parent, as in a canvas layout: anchors
// pick a region of the parent's rectangle (0..1 on each axis), the size
// delta adds to that region, and the pivot, placed at the anchored position
// relative to the anchor reference point, is the object's origin. y grows
// upwards. Scale and rotation (degrees, counter-clockwise) apply about the
// pivot; the z of the local position orders nothing and is kept for callers.
class RectTransform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float rotation = 0;  // degrees about z
    float posZ = 0;

    // Stretches to fill the parent: anchors (0,0)-(1,1), no offsets.
    void StretchToParent();

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 GetOffsetMin() const;
    Vec2 GetOffsetMax() const;
    void SetOffsetMin(Vec2 offsetMin);
    void SetOffsetMax(Vec2 offsetMax);

    // The position of the pivot in the parent's space, as a 3D local position.
    Vec3 GetLocalPosition() const;
    void SetLocalPosition(Vec3 position);

    // The object's rectangle in its own space (pivot at the origin).
    Rect GetLocalRect() const;
    Vec2 GetSize() const;
    void SetSize(Vec2 size);

    // Where an object sits: what GetLocalRect and GetLocalToWorld answer.
    struct Placement {
        Rect rect;
        Affine2D localToWorld;
    };
    // This object's placement from its parent's (a default Placement for a
    // root): a walk down the tree places each object from the one above,
    // where the getters walk up to the root for every object.
    Placement PlaceIn(const Placement& parent) const;
    Placement GetPlacement() const;

    // Transform from this object's space to the root's space (world).
    Affine2D GetLocalToWorld() const;
    Vec2 GetWorldPosition() const;
    void SetWorldPosition(Vec2 world);
    // The four corners in world space, lower-left first, counter-clockwise.
    void GetWorldCorners(Vec2 out[4]) const;
    bool ContainsWorldPoint(Vec2 world) const;

private:
    friend class GameObject;
    explicit RectTransform(GameObject* owner) : mOwner(owner) {}
    RectTransform(const RectTransform&) = default;
    RectTransform& operator=(const RectTransform&) = default;

    Rect ParentRect() const;
    Vec2 ParentSize() const;
    Affine2D LocalMatrix() const;
    Rect GetLocalRectIn(const Rect& parentRect) const;
    Affine2D GetLocalToParentIn(const Rect& parentRect) const;
    Vec2 PivotIn(const Rect& parentRect) const;  // in the parent's space

    GameObject* mOwner;
};

}  // namespace Engine
