#include "engine/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine {

GameObject* ScrollRect::GetContent() const {
    return GetGameObject() == nullptr ? nullptr : GetGameObject()->Find(contentPath);
}

Vec2 ScrollRect::Slack() const {
    const GameObject* content = GetContent();
    if (content == nullptr) return {};
    const Vec2 view = GetGameObject()->Rect().GetSize();
    const Vec2 size = content->Rect().GetSize();
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

// The start is the content's left edge at the viewport's left edge and its
// top edge at the viewport's top edge; scrolling further moves the content
// left (x decreases) or up (y increases).
Vec2 ScrollRect::Offset() const {
    const GameObject* content = GetContent();
    if (content == nullptr) return {};
    const Rect view = GetGameObject()->Rect().GetLocalRect();
    const Vec3 p = content->Rect().GetLocalPosition();
    const Rect local = content->Rect().GetLocalRect();
    const float left = p.x + local.x * content->Rect().localScale.x;
    const float top = p.y + local.YMax() * content->Rect().localScale.y;
    return {view.x - left, top - view.YMax()};
}

void ScrollRect::SetOffset(Vec2 offset) {
    GameObject* content = GetContent();
    if (content == nullptr) return;
    const Vec2 slack = Slack();
    const Vec2 clamped{horizontal ? std::clamp(offset.x, 0.0f, slack.x) : Offset().x,
                       vertical ? std::clamp(offset.y, 0.0f, slack.y) : Offset().y};
    const Vec2 current = Offset();
    if (clamped == current) return;
    Vec3 p = content->Rect().GetLocalPosition();
    p.x -= clamped.x - current.x;
    p.y += clamped.y - current.y;
    content->Rect().SetLocalPosition(p);
    mOnValueChanged.OnNext(GetNormalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 delta) {
    // A drag to the left or upwards shows more of the content's end.
    const Vec2 offset = Offset();
    SetOffset({offset.x - delta.x, offset.y + delta.y});
}

void ScrollRect::OnBeginDrag(Vec2 /*position*/) {
    mDragged = true;
    mOnBeginDragged.OnNext(Unit{});
}

// The world movement in the viewport's own units (its scale and rotation undone).
void ScrollRect::OnDrag(const PointerDrag& drag) {
    if (GetGameObject() == nullptr) return;
    const Affine2D toLocal = GetGameObject()->Rect().GetLocalToWorld().Inverse();
    ScrollBy(toLocal.Apply(drag.delta) - toLocal.Apply({0, 0}));
}

void ScrollRect::OnEndDrag(Vec2 /*position*/) {
    mDragged = false;
    mOnEndDragged.OnNext(Unit{});
}

Vec2 ScrollRect::GetNormalizedPosition() const {
    const Vec2 slack = Slack();
    const Vec2 offset = Offset();
    return {slack.x > 0 ? offset.x / slack.x : 0, slack.y > 0 ? offset.y / slack.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    const Vec2 slack = Slack();
    SetOffset({position.x * slack.x, position.y * slack.y});
}

}  // namespace Engine
