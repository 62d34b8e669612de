#pragma once

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace Orvane::UI {

// The horizontal pager of the event map: one page per child of the strip,
// a drag snaps to the nearest page (carried on by the drag's speed), and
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
    float sensitivity = 0.3f;
    float startTime = 0;
    float startDragHorizontal = 0;
    float targethorizontal = 0;

    // Sizes the strip to one view width per page and fills posList.
    void InitPageView(Engine::ScrollRect* scroll, int pageCount);
    void PageTo(int index, float animTime);
    void SetPageIndex(int index);
    int GetPageCount() const { return static_cast<int>(posList.size()); }
    void OnBeginDrag();
    void OnEndDrag();
    // The page whose position is nearest (the lower on a tie).
    int NearestPage(float position) const;
    void Update(float deltaSeconds);

private:
    float GetPosition() const;
    void SetPosition(float position);

    bool mAnimating = false;
    float mAnimFrom = 0, mAnimTo = 0, mAnimTime = 0, mAnimElapsed = 0;
    int mAnimTarget = -1;
};

}  // namespace Orvane::UI
