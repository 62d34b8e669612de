/*
 * Checks how a press turns into a tap or a drag, first on DragGesture by itself and then through
 * Input with buttons and a scroll list. The fixture builds a small canvas, and its subscriptions
 * record taps, press changes and drag begins and ends as they come. Gesture feeds Input one down,
 * some moves and one up, and the tests compare the records with the list's scroll position.
 * Input::Main() is shared between tests, so each one lets go of the pointer before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DragGesture.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "engine/SubscriptionBag.h"
#include "engine/World.h"

using namespace Engine;

namespace {

TEST(DragGestureTest, APressBecomesADragOnlyBeyondTheSlop) {
    struct Case {
        const char* what;
        // Pointer positions, not steps: from {6, 0} to {-6, 6} is 13.4, above the slop of 10, but
        // the point itself is 8.5 from the press, so the gesture stays a tap.
        std::vector<Vec2> moves;
        bool tap;
    };
    // The slop is a straight-line distance and its edge still counts as a tap: exactly 10 is no
    // drag, while {8, 8} is 11.3 away although neither axis reaches 10.
    const std::vector<Case> cases = {
        {"no move", {}, true},
        {"within the slop", {{6, 0}, {-6, 6}}, true},
        {"exactly the slop", {{0, -10}}, true},
        {"beyond the slop on a diagonal", {{8, 8}}, false},
        {"beyond and back again", {{30, 0}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        DragGesture gesture(10);
        gesture.Press({0, 0});
        int starts = 0;
        // Move returns true just for the move that crosses the slop, so {30, 0} and then {0, 0}
        // add up to one start.
        for (Vec2 move : c.moves) starts += gesture.Move(move) ? 1 : 0;
        EXPECT_EQ(starts, c.tap ? 0 : 1) << c.what << ": a drag starts once";
        EXPECT_EQ(gesture.Release(), c.tap) << c.what;
        EXPECT_FALSE(gesture.IsDown());
    }
    DragGesture idle(10);
    EXPECT_FALSE(idle.Move({50, 0})) << "no drag without a press";
    EXPECT_FALSE(idle.Release());
}

// A horizontal list 400 wide over a strip of 1200 (slack 800), a button
// on the strip under the list's centre, and a button outside the list.
class DragInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("UIRoot");
        root->AddComponent<Canvas>();
        GameObject* viewport = GameObject::Create("list", root);
        viewport->Rect().sizeDelta = {400, 200};
        // The image is invisible but still takes the pointer, as the clear shield in InputTest
        // does.
        viewport->AddComponent<Image>()->color = Color::Clear();
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        GameObject* content = GameObject::Create("content", viewport);
        content->Rect().anchorMin = content->Rect().anchorMax = content->Rect().pivot = {0, 0.5f};
        content->Rect().sizeDelta = {1200, 200};
        cell = MakeButton("cell", content, {200, 0}, cellTaps);
        outside = MakeButton("outside", root, {0, 600}, outsideTaps);
        subscriptions += scroll->OnBeginDragged().Subscribe([this](const Unit&) { drags.push_back('b'); });
        subscriptions += scroll->OnEndDragged().Subscribe([this](const Unit&) { drags.push_back('e'); });
        subscriptions += cell->OnPressed().Subscribe([this](const bool& down) { presses.push_back(down); });
    }

    Button* MakeButton(const char* name, GameObject* parent, Vec2 position, int& taps) {
        GameObject* object = GameObject::Create(name, parent);
        object->Rect().sizeDelta = {100, 100};
        object->Rect().anchoredPosition = position;
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        subscriptions += button->OnClick().Subscribe([&taps](const Unit&) { ++taps; });
        return button;
    }

    // Down at start, a move to each point in turn, up at the last.
    void Gesture(Vec2 start, const std::vector<Vec2>& moves) {
        Input& input = Input::Main();
        input.PointerDown(start);
        for (Vec2 move : moves) input.PointerMove(start + move);
        // Moves are offsets from start, not from each other; a gesture without moves goes up where
        // it went down.
        input.PointerUp(start + (moves.empty() ? Vec2{} : moves.back()));
    }

    float Position() const { return scroll->GetNormalizedPosition().x; }

    World world;
    GameObject* root = nullptr;
    ScrollRect* scroll = nullptr;
    Button* cell = nullptr;
    Button* outside = nullptr;
    int cellTaps = 0;
    int outsideTaps = 0;
    std::vector<char> drags;
    std::vector<bool> presses;
    // Declared last and so destroyed first, while the world and the counters its callbacks write
    // to still exist.
    SubscriptionBag subscriptions;
};

TEST_F(DragInputTest, APressThatBecomesADragScrollsAndNeverTaps) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        int taps;
        float position;
    };
    const float slop = Input::kDefaultDragSlop;
    // The distance counts from the press with no slop taken off: 100 to the left gives 100 / 800 =
    // 0.125. A drag of 2000 would give 2.5 and is held at 1.
    const std::vector<Case> cases = {
        {"a still press taps", {}, 1, 0},
        {"a wobble within the slop taps", {{slop, 0}, {-slop / 2, slop / 2}}, 1, 0},
        {"a drag to the left follows the finger", {{-20, 0}, {-60, 5}, {-100, 0}}, 0, 100.0f / 800},
        {"a drag that comes back still gives no tap", {{-80, 0}, {0, 0}}, 0, 0},
        {"a drag beyond the end stops there", {{-2000, 0}}, 0, 1},
    };
    for (const Case& c : cases) {
        // The case before may have left the list scrolled. This must come before the cell's centre
        // is read below, since the cell moves with the list.
        scroll->SetNormalizedPosition({0, 0});
        cellTaps = 0;
        drags.clear();
        presses.clear();
        Gesture(Input::WorldCenterOf(*cell->GetGameObject()), c.moves);
        EXPECT_EQ(cellTaps, c.taps) << c.what;
        EXPECT_NEAR(Position(), c.position, 1e-4) << c.what;
        EXPECT_EQ(drags, c.taps == 0 ? std::vector<char>({'b', 'e'}) : std::vector<char>{}) << c.what;
        // The held cell lets go either way, once.
        EXPECT_EQ(presses, (std::vector<bool>{true, false})) << c.what;
        EXPECT_FALSE(Input::Main().IsDragging());
    }
}

TEST_F(DragInputTest, WithoutADragHandlerAPressStaysATap) {
    // Both points are beyond the slop but within the button's half width of 50, and no list sits
    // above this button to take the drag, so the release is still a tap.
    Gesture(Input::WorldCenterOf(*outside->GetGameObject()), {{30, 0}, {35, 10}});
    EXPECT_EQ(outsideTaps, 1);
    EXPECT_TRUE(drags.empty());
    scroll->vertical = scroll->horizontal = false;  // a list that does not scroll takes no drags
    Gesture(Input::WorldCenterOf(*cell->GetGameObject()), {{80, 0}});
    EXPECT_EQ(cellTaps, 0) << "released beside the cell, the tap lands beside it";
    EXPECT_TRUE(drags.empty());
}

TEST_F(DragInputTest, ADragFollowsTheFingerInTheListsOwnUnitsAndANewPressEndsIt) {
    scroll->GetGameObject()->Rect().localScale = {2, 2, 1};  // 200 world units are 100 of the list's
    Input& input = Input::Main();
    const Vec2 start = Input::WorldCenterOf(*scroll->GetGameObject());
    input.PointerDown(start);
    input.PointerMove(start + Vec2{-200, 0});
    EXPECT_TRUE(input.IsDragging());
    EXPECT_NEAR(Position(), 100.0f / 800, 1e-4);
    // No PointerUp comes before this second press, so Input itself has to end the drag that is
    // still open; the new press then goes on as an ordinary tap.
    input.PointerDown(Input::WorldCenterOf(*outside->GetGameObject()));
    EXPECT_EQ(drags, (std::vector<char>{'b', 'e'})) << "the second press ends the drag";
    EXPECT_FALSE(scroll->IsDragged());
    input.PointerUp(Input::WorldCenterOf(*outside->GetGameObject()));
    EXPECT_EQ(outsideTaps, 1);
    EXPECT_EQ(cellTaps, 0);
}

TEST_F(DragInputTest, TheSlopIsMeasuredInTheCanvasUnitsWhateverTheWorldScale) {
    root->Rect().localScale = {0.01f, 0.01f, 1};  // a canvas unit is a hundredth of a world unit
    const Vec2 start = Input::WorldCenterOf(*cell->GetGameObject());
    // 15 canvas units are 0.15 in the world and the 30 below are 0.3. Measured in world units,
    // neither would get past the slop.
    Gesture(start, {Input::CanvasToWorldVector({15, 0})});
    EXPECT_EQ(cellTaps, 1) << "15 units lie within the slop of 20";
    EXPECT_TRUE(drags.empty());
    Gesture(start, {Input::CanvasToWorldVector({-30, 0})});
    EXPECT_EQ(cellTaps, 1);
    EXPECT_EQ(drags, (std::vector<char>{'b', 'e'}));
    EXPECT_NEAR(Position(), 30.0f / 800, 1e-4);
}

TEST_F(DragInputTest, AListDestroyedDuringItsDragIsLeftAlone) {
    Input& input = Input::Main();
    const Vec2 start = Input::WorldCenterOf(*cell->GetGameObject());
    input.PointerDown(start);
    input.PointerMove(start + Vec2{-50, 0});
    // The cell goes with the list, so no end event and no tap follow, yet the release must still
    // clear Input's own drag state.
    GameObject::Destroy(scroll->GetGameObject());
    input.PointerMove(start + Vec2{-80, 0});
    input.PointerUp(start + Vec2{-80, 0});
    EXPECT_EQ(drags, (std::vector<char>{'b'}));
    EXPECT_EQ(cellTaps, 0);
    EXPECT_FALSE(input.IsDragging());
}

}  // namespace
