/*
 * Builds small trees of game objects in a fresh World and checks how they are found, switched on
 * and off, destroyed, reordered, cloned and laid out. Objects created without a parent become
 * roots that Scene::Current() can look up, so the cases depend on the world the fixture sets up
 * first. Probe components report lifecycle calls through pointers to the fixture's counters. The
 * layout cases work with a 1080 x 1920 root centred on the world origin, and the last one compares
 * two ways of computing the same placement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/World.h"

using namespace Engine;

namespace {

class SceneGraphTest : public ::testing::Test {
protected:
    // The probes count into the fixture, which outlives the scene: the
    // world destroys the objects left at the end of a case, and their
    // components hear it.
    int enables = 0, disables = 0, destroys = 0;
    // Members are destroyed in reverse order, so being declared last makes the world go first,
    // while the counters above still exist. Moving it above them would break that.
    World world;
};

// Counts the lifecycle calls a component receives.
struct Probe : Component {
    // Borrowed pointers: the probe counts through them and never frees them.
    int* enables;
    int* disables;
    int* destroys;
    Probe(int* e, int* d, int* x) : enables(e), disables(d), destroys(x) {}
    void OnEnable() override { ++*enables; }
    void OnDisable() override { ++*disables; }
    void OnDestroy() override { ++*destroys; }
};

TEST_F(SceneGraphTest, FindsByRelativeAndAbsolutePath) {
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* board = GameObject::Create("board", root);
    GameObject* row = GameObject::Create("row3", board);
    GameObject::Create("cell0", row)->SetActive(false);

    // A relative path starts at the children of the object asked, so the root's own name is left
    // out.
    EXPECT_EQ(root->Find("board/row3"), row);
    EXPECT_NE(root->Find("board/row3/cell0"), nullptr) << "inactive objects are found too";
    EXPECT_EQ(root->Find("board/missing"), nullptr);
    // A scene path starts with the name of a root object, and GetPath gives back the same form.
    EXPECT_EQ(Scene::Current().Find("UIRoot/board/row3"), row);
    EXPECT_EQ(row->GetPath(), "UIRoot/board/row3");
}

TEST_F(SceneGraphTest, ActiveInHierarchyFollowsAncestorsAndNotifiesComponents) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>(&enables, &disables, &destroys);
    // Adding a component to an active object enables it at once, with no frame in between.
    EXPECT_EQ(enables, 1);

    parent->SetActive(false);
    // Switching the parent off changes the child's state in the hierarchy but leaves the child's
    // own flag on, which is how it can come back with the parent.
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->GetActiveSelf());
    EXPECT_EQ(disables, 1);

    child->SetActive(false);  // already inactive in the hierarchy: no second disable
    parent->SetActive(true);
    // The child's own flag is now off, so the parent coming back does not enable the probe. Only
    // when both flags are on does the count go to 2.
    EXPECT_EQ(enables, 1);
    child->SetActive(true);
    EXPECT_EQ(enables, 2);
}

TEST_F(SceneGraphTest, DestroyEndsLifeTokenAtOnceAndFreesAtCollection) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>(&enables, &disables, &destroys);
    // A weak_ptr does not keep the token alive, so its expiry shows that the object itself let go
    // of it.
    std::weak_ptr<void> token = child->GetLifeToken();

    // Only the parent is destroyed by name; the checks that follow are all on the child, which
    // goes with it.
    GameObject::Destroy(parent);
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(destroys, 1);
    // An active component hears a disable as well as a destroy.
    EXPECT_EQ(disables, 1);
    EXPECT_TRUE(child->IsDestroyed()) << "memory stays valid until the frame ends";
    EXPECT_EQ(Scene::Current().Find("parent"), nullptr);
    GameObject::Destroy(parent);  // a second destroy is harmless
    Scene::Current().CollectGarbage();
    // Neither the second Destroy nor the collection tells the component again.
    EXPECT_EQ(destroys, 1);
}

TEST_F(SceneGraphTest, SiblingOrderAndReparenting) {
    GameObject* layer = GameObject::Create("layer");
    GameObject* a = GameObject::Create("a", layer);
    GameObject* b = GameObject::Create("b", layer);
    // The order a, b becomes b, a.
    a->SetAsLastSibling();
    EXPECT_EQ(layer->GetChild(0), b);
    EXPECT_EQ(layer->GetChild(1), a);

    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    b->SetParent(other);
    EXPECT_EQ(layer->GetChildCount(), 1u);
    EXPECT_EQ(b->GetParent(), other);
    // The flag of b was never touched; it is inactive only because its new parent is.
    EXPECT_FALSE(b->IsActiveInHierarchy());

    // Accepting this would close a loop, layer under a under layer, and a walk up to the root
    // would never end.
    layer->SetParent(a);  // into its own descendant: refused
    EXPECT_EQ(layer->GetParent(), nullptr);
}

TEST_F(SceneGraphTest, InstantiateCopiesTreeAndCloneableComponents) {
    GameObject* original = GameObject::Create("tile");
    original->Rect().sizeDelta = {120, 130};
    auto* image = original->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    auto* label = GameObject::Create("letter", original)->AddComponent<Text>();
    label->text = "Q";
    // Switched off so that the copy can be seen to take over the active flag along with the
    // components.
    original->Find("letter")->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->Rect().sizeDelta, (Vec2{120, 130}));
    EXPECT_EQ(copy->GetComponent<Image>()->color, image->color);
    // An assertion that ends the case, because the next lines use the result of the same lookup.
    ASSERT_NE(copy->Find("letter"), nullptr);
    EXPECT_EQ(copy->Find("letter")->GetComponent<Text>()->text, "Q");
    EXPECT_FALSE(copy->Find("letter")->GetActiveSelf());
    // The copied component must point at its new owner; a plain member copy would still name the
    // original.
    EXPECT_EQ(copy->GetComponent<Image>()->GetGameObject(), copy);
}

TEST_F(SceneGraphTest, RectLayoutFollowsAnchorsPivotAndScale) {
    GameObject* root = GameObject::Create("root");
    root->Rect().sizeDelta = {1080, 1920};

    GameObject* full = GameObject::Create("full", root);
    full->Rect().StretchToParent();
    EXPECT_EQ(full->Rect().GetSize(), (Vec2{1080, 1920}));

    // Anchored to the top edge, pushed down by 70: the notch rule's shape.
    GameObject* top = GameObject::Create("top", root);
    // Both anchors lie on the top edge, so the anchors span the full width but no height, and the
    // height comes from sizeDelta.y alone.
    top->Rect().anchorMin = {0, 1};
    top->Rect().anchorMax = {1, 1};
    top->Rect().pivot = {0.5f, 1};
    top->Rect().sizeDelta = {0, 200};
    // The bottom edge stays 200 below the parent's top while the top edge goes down to 70, which
    // leaves a height of 200 - 70 = 130. The pivot is on the top edge, so the world position is
    // 960 - 70 = 890.
    top->Rect().SetOffsetMax({0, -70});  // moves the top edge only, as offsets do
    EXPECT_FLOAT_EQ(top->Rect().GetSize().y, 130);
    EXPECT_FLOAT_EQ(top->Rect().GetWorldPosition().y, 960 - 70);

    GameObject* tile = GameObject::Create("tile", root);
    tile->Rect().sizeDelta = {100, 100};
    tile->Rect().anchoredPosition = {200, -300};
    tile->Rect().localScale = {2, 2, 1};
    // Scale 2 makes the tile 200 wide around x = 200, so it covers 100 to 300: 290 is inside and
    // 310 is not.
    EXPECT_TRUE(tile->Rect().ContainsWorldPoint({290, -300}));
    EXPECT_FALSE(tile->Rect().ContainsWorldPoint({310, -300}));

    // The root's centre is the world origin and the tile is anchored there, so world and anchored
    // positions are the same numbers.
    tile->Rect().SetWorldPosition({-10, 20});
    EXPECT_EQ(tile->Rect().anchoredPosition, (Vec2{-10, 20}));
}

// Drawing and hit tests place each object from its parent on the way down:
// that must agree with the getters, which walk up, whatever the parent does.
TEST_F(SceneGraphTest, PlacingDownTheTreeAgreesWithTheGetters) {
    GameObject* root = GameObject::Create("root");
    root->Rect().sizeDelta = {1080, 1920};
    GameObject* board = GameObject::Create("board", root);
    board->Rect().anchorMin = {0.1f, 0.5f};
    board->Rect().anchorMax = {0.9f, 0.8f};
    board->Rect().pivot = {0.3f, 0.7f};
    GameObject* square = GameObject::Create("square", board);
    square->Rect().anchorMin = {0, 0};
    square->Rect().anchorMax = {0.2f, 1};
    // With stretched anchors sizeDelta is added to the anchor span: 8 narrower and 10 taller than
    // the part of the board it covers.
    square->Rect().sizeDelta = {-8, 10};
    square->Rect().anchoredPosition = {12, -5};

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"parent resized", [&] { root->Rect().sizeDelta = {720, 1280}; }},
        {"parent moved and scaled", [&] {
             board->Rect().anchoredPosition = {-40, 90};
             board->Rect().localScale = {1.2f, 0.8f, 1};
         }},
        {"parent turned", [&] { board->Rect().rotation = 30; }},
        {"square turned and scaled", [&] {
             square->Rect().rotation = -12;
             square->Rect().localScale = {0.5f, 2, 1};
         }},
    };
    // The changes pile up, since nothing is reset between rounds; the last round checks a resized,
    // moved, scaled and turned parent together with a turned child.
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        apply();
        RectTransform::Placement placed = root->Rect().PlaceIn({});
        // The parent has to come before the child, because each placement is computed from the one
        // just before it.
        for (GameObject* object : {board, square}) {
            placed = object->Rect().PlaceIn(placed);
            const Affine2D expected = object->Rect().GetLocalToWorld();
            const Rect rect = object->Rect().GetLocalRect();
            // Compared exactly, without a tolerance: the two ways must give the same floats, not
            // merely close ones.
            EXPECT_EQ(placed.rect.x, rect.x);
            EXPECT_EQ(placed.rect.y, rect.y);
            EXPECT_EQ(placed.rect.width, rect.width);
            EXPECT_EQ(placed.rect.height, rect.height);
            for (float value : {placed.localToWorld.a - expected.a, placed.localToWorld.b - expected.b,
                                placed.localToWorld.c - expected.c, placed.localToWorld.d - expected.d,
                                placed.localToWorld.tx - expected.tx, placed.localToWorld.ty - expected.ty})
                EXPECT_EQ(value, 0);
        }
    }
}

}  // namespace
