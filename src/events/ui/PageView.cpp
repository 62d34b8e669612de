/*
 * Moves a scroll area between equally wide pages, working in normalized positions from 0 (first
 * page) to 1 (last). InitPageView must come first, since posList gives both the page count and the
 * targets. After that, either a released drag sets up an easing snap or PageTo sets up a timed
 * linear scroll, and Update carries out whichever is active, the timed one first.
 */
#include "events/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ScrollRect.h"

namespace Orvane::UI {

void PageView::InitPageView(Engine::ScrollRect* scroll, int pageCount) {
    rect = scroll;
    content = scroll != nullptr ? scroll->GetContent() : nullptr;
    posList.clear();
    // Drops the subscriptions of an earlier call, so that a second initialization does not handle
    // each drag twice.
    mDragSubscriptions.Dispose();
    if (rect == nullptr || content == nullptr || pageCount <= 0) return;
    mDragSubscriptions += rect->OnBeginDragged().Subscribe([this](Engine::Unit) { OnBeginDrag(); });
    mDragSubscriptions += rect->OnEndDragged().Subscribe([this](Engine::Unit) { OnEndDrag(); });
    const float width = rect->GetGameObject()->Rect().GetSize().x;
    const float height = rect->GetGameObject()->Rect().GetSize().y;
    const float strip = width * pageCount;
    content->Rect().SetSize({strip, height});
    // Normalized positions span the strip less one view. Three pages of width 100 make a strip of
    // 300 with 200 to travel, giving 0, 0.5 and 1. A single page has nothing to travel, and the
    // test avoids dividing by zero.
    for (int i = 0; i < pageCount; ++i)
        posList.push_back(pageCount > 1 ? width * i / (strip - width) : 0.0f);
}

float PageView::GetPosition() const { return rect != nullptr ? rect->GetNormalizedPosition().x : 0; }

void PageView::SetPosition(float position) {
    if (rect == nullptr) return;
    Engine::Vec2 normalized = rect->GetNormalizedPosition();
    normalized.x = position;
    rect->SetNormalizedPosition(normalized);
}

void PageView::SetPageIndex(int index) {
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

int PageView::NearestPage(float position) const {
    int best = 0;
    for (int i = 1; i < GetPageCount(); ++i)
        if (std::abs(posList[i] - position) < std::abs(posList[best] - position)) best = i;
    return best;
}

void PageView::OnBeginDrag() {
    // The finger takes over from a page animation still under way.
    mAnimating = false;
    startDragHorizontal = GetPosition();
    isDrag = true;
}

void PageView::OnEndDrag() {
    if (posList.empty()) return;
    const float position = GetPosition();
    // With three pages, a drag of 0.17 from 0 projects to about 0.31, nearer to 0.5 than to 0, so
    // the page turns; a drag of 0.125 projects to 0.225 and snaps back.
    const float projected = std::clamp(position + (position - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    const int page = NearestPage(projected);
    SetPageIndex(page);
    targethorizontal = posList[page];
    startTime = 0;
    isDrag = false;
    stopMove = false;
}

void PageView::PageTo(int index, float animTime) {
    if (index < 0 || index >= GetPageCount()) return;
    // Cancels a snap still under way, which would otherwise resume once the animation ends.
    stopMove = true;
    mAnimating = true;
    mAnimFrom = GetPosition();
    mAnimTo = posList[index];
    mAnimTime = animTime;
    mAnimElapsed = 0;
    mAnimTarget = index;
    // Without a duration the jump happens inside this call, page change callback included.
    if (animTime <= 0) Update(0);
}

void PageView::Update(float deltaSeconds) {
    if (mAnimating) {
        mAnimElapsed += deltaSeconds;
        const float t = mAnimTime > 0 ? std::min(1.0f, mAnimElapsed / mAnimTime) : 1.0f;
        SetPosition(mAnimFrom + (mAnimTo - mAnimFrom) * t);
        if (t >= 1) {
            mAnimating = false;
            SetPosition(mAnimTo);
            // Comes after mAnimating is cleared, so a callback that calls PageTo starts an
            // animation that stays active.
            SetPageIndex(mAnimTarget);
        }
        return;
    }
    if (isDrag || stopMove) return;
    startTime += deltaSeconds;
    // The share of the remaining way covered per step grows with time. At smooting 4 it reaches 1
    // after 0.25 seconds, and that step lands exactly on the target.
    const float factor = startTime * smooting;
    const float position = GetPosition();
    SetPosition(position + (targethorizontal - position) * std::min(1.0f, factor));
    if (factor >= 1) stopMove = true;
}

}  // namespace Orvane::UI
