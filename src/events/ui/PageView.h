#pragma once

#include <functional>
#include <vector>

#include "engine/SubscriptionBag.h"

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace Orvane::UI {

// The horizontal pager of the event map: one page per child of the strip.
// While a finger drags the strip the scroll area follows it; when it lets
// go the strip snaps to the nearest page (carried on by the drag), and
// PageTo scrolls to a page over a given time. Its owner steps it every
// frame (Update).
class PageView {
public:
    Engine::ScrollRect* rect = nullptr;
    Engine::GameObject* content = nullptr;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    bool isDrag = false;
    bool stopMove = true;
    float smooting = 4;
    // A drag over a third of a page turns it; a quarter of a page does not.
    float sensitivity = 0.8f;
    float startTime = 0;
    float startDragHorizontal = 0;
    float targethorizontal = 0;

    // Sizes the strip to one view width per page, fills posList and
    // listens to the scroll area's drags.
    void InitPageView(Engine::ScrollRect* scroll, int pageCount);
    void PageTo(int index, float animTime);
    void SetPageIndex(int index);
    int GetPageCount() const { return static_cast<int>(posList.size()); }
    void OnBeginDrag();
    void OnEndDrag();
    // The page whose position is nearest (the lower on a tie).
    int NearestPage(float position) const;
    void Update(float deltaSeconds);
    // A page animation or a snap is under way (not a drag: the finger moves that).
    bool IsMoving() const { return mAnimating || (!isDrag && !stopMove); }

private:
    float GetPosition() const;
    void SetPosition(float position);

    bool mAnimating = false;
    float mAnimFrom = 0, mAnimTo = 0, mAnimTime = 0, mAnimElapsed = 0;
    int mAnimTarget = -1;
    Engine::SubscriptionBag mDragSubscriptions;
};

}  // namespace Orvane::UI
