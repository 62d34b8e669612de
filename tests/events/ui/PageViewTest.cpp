/*
 * Checks the pager's choice of page after a drag, its timed page animation and its page-changed
 * callback. Time passes through Update alone, so the tests step an animation by exact amounts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "events/ui/PageView.h"

namespace Orvane::UI {
namespace {

TEST(PageViewTest, ADragSnapsToTheNearestPageAndATieGoesToTheLowerPage) {
    PageView pager;
    pager.posList = {0, 0.5f, 1};
    struct Case {
        float position;
        int page;
    };
    // 0.25 and 0.75 lie halfway between two pages and go to 0 and 1; 0.26 is already nearer to
    // page 1.
    const Case cases[] = {{0, 0}, {0.24f, 0}, {0.25f, 0}, {0.26f, 1}, {0.75f, 1}, {0.9f, 2}, {1, 2}};
    for (const Case& c : cases) EXPECT_EQ(pager.NearestPage(c.position), c.page) << c.position;
}

TEST(PageViewTest, PagingOutsideThePagesDoesNothing) {
    PageView pager;
    pager.posList = {0, 1};
    std::vector<int> changes;
    pager.OnPageChanged = [&changes](int page) { changes.push_back(page); };
    pager.PageTo(2, 0.3f);
    pager.PageTo(-1, 0.3f);
    // A full second would finish a 0.3 second move, so silence here means none was started.
    pager.Update(1);
    EXPECT_TRUE(changes.empty());
    pager.PageTo(1, 0.3f);
    pager.Update(0.1f);
    EXPECT_TRUE(changes.empty());  // still moving
    // 0.1 + 0.3 seconds exceeds the 0.3 of the move; the callback fires at its end.
    pager.Update(0.3f);
    EXPECT_EQ(changes, std::vector<int>{1});
    pager.SetPageIndex(1);  // the same page: no second call
    EXPECT_EQ(changes.size(), 1u);
}

TEST(PageViewTest, AFingerTakesOverFromAPageAnimationAndItsReleaseSnapsFor0_25Seconds) {
    PageView pager;
    pager.posList = {0, 1};
    std::vector<int> changes;
    pager.OnPageChanged = [&changes](int page) { changes.push_back(page); };
    EXPECT_FALSE(pager.IsMoving());
    pager.PageTo(1, 0.3f);
    EXPECT_TRUE(pager.IsMoving());
    pager.OnBeginDrag();
    EXPECT_FALSE(pager.IsMoving()) << "the finger moves the strip now";
    pager.Update(1);
    EXPECT_TRUE(changes.empty()) << "the animation it replaced never ends";
    pager.OnEndDrag();
    // The strip never left page 0, since no Update ran before the drag. The release reports the
    // page at once, while the snap itself still takes time.
    EXPECT_EQ(changes, std::vector<int>{0});
    pager.Update(0.2f);
    EXPECT_TRUE(pager.IsMoving());
    pager.Update(0.05f);
    EXPECT_FALSE(pager.IsMoving());
}

}  // namespace
}  // namespace Orvane::UI
