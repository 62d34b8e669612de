/*
 * Tests tweens, which change a value or an object's property over time, by driving the shared
 * TweenManager by hand. A call to TweenShortcuts creates a tween and returns a handle; Step then
 * calls Update in fixed slices, and the tests read properties and callback tallies in between. No
 * real time passes, so the value at a given moment can be worked out in advance. Callbacks capture
 * locals of the test by reference, so a tween must not call them once those locals are gone.
 * Besides motion, the tests cover how a tween ends: by completing, by a kill, with its owner or
 * with a cleared manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"

using namespace Engine;

namespace {

// Binary fractions keep the stepped times exact.
constexpr float kStep = 0.125f;

class TweenTest : public ::testing::Test {
protected:
    static TweenManager& Tweens() { return TweenManager::Main(); }

    // Step(0.25f) makes two updates and Step(1) eight. Pass multiples of kStep, since a remainder
    // is rounded up to a whole slice: 0.3 would make three updates, or 0.375 s.
    static void Step(float seconds) {
        for (float t = 0; t < seconds; t += kStep) Tweens().Update(kStep);
    }

    // Destroys and frees the object, so a later touch is a use after free.
    static void DestroyNow(GameObject* object) {
        GameObject::Destroy(object);
        Scene::Current().CollectGarbage();
    }

    World world;
};

// Tallies instead of flags, so that a callback that runs twice is noticed as well as one that does
// not run.
struct Counts {
    int start = 0, update = 0, complete = 0, kill = 0;
};

// The callbacks keep references to counts, so it must live until the last of them has run. A later
// OnUpdate on the same tween takes the place of the one set here.
void Count(Tween& tween, Counts& counts) {
    tween.OnStart([&counts] { ++counts.start; })
        .OnUpdate([&counts] { ++counts.update; })
        .OnComplete([&counts] { ++counts.complete; })
        .OnKill([&counts] { ++counts.kill; });
}

TEST_F(TweenTest, MoveAndFadeEndExactlyOnTheirTargetsAndCompleteOnce) {
    GameObject* box = GameObject::Create("box");
    Image* image = box->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    // OutBack passes its target before settling, so the exact comparison at the end covers an ease
    // that does not simply approach it.
    Tween move = TweenShortcuts::MoveAnchored(box, {100, -30}, 1).SetEase(Ease::OutBack);
    Tween fade = TweenShortcuts::Fade(image, 0.25f, 0.5f).SetEase(Ease::Linear);
    Counts moveCounts;
    Count(move, moveCounts);

    Step(0.25f);
    // Alpha goes from 1 to 0.25 in 0.5 s, so halfway it is 1 - 0.75 / 2 = 0.625.
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.625f);
    Step(0.25f);
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.25f})) << "a fade keeps the colour";
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    Step(0.5f);
    EXPECT_EQ(box->Rect().anchoredPosition, (Vec2{100, -30}));
    EXPECT_EQ(moveCounts.start, 1);
    EXPECT_EQ(moveCounts.complete, 1);
    // The kill callback runs on a natural end too, not just after a call to Kill.
    EXPECT_EQ(moveCounts.kill, 1);
    EXPECT_FALSE(move.IsActive());
    Step(1);
    EXPECT_EQ(moveCounts.complete, 1);
    // One second in slices of 0.125 gives 8 updates; the extra second adds none.
    EXPECT_EQ(moveCounts.update, 8);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, EachPropertyReachesItsTarget) {
    GameObject* root = GameObject::Create("root");
    root->Rect().anchoredPosition = {10, 10};
    GameObject* box = GameObject::Create("box", root);
    box->Rect().anchoredPosition = {5, 5};
    Image* image = box->AddComponent<Image>();

    // The By variants add to where the object stands, so (5, 5) + (1, 2) ends on (6, 7), while the
    // others name the final value. The tweens share one object but change different properties, so
    // they can run side by side.
    TweenShortcuts::MoveAnchoredBy(box, {1, 2}, 1);
    TweenShortcuts::Scale(box, Vec3{2, 3, 1}, 1);
    TweenShortcuts::RotateBy(box, 90, 1);
    TweenShortcuts::ColorTo(image, Color{1, 0, 0, 0.5f}, 1);
    float value = 0;
    TweenShortcuts::Value(3, 7, 1, [&value](float v) { value = v; });
    Step(1);
    EXPECT_EQ(box->Rect().anchoredPosition, (Vec2{6, 7}));
    EXPECT_EQ(box->Rect().localScale, (Vec3{2, 3, 1}));
    EXPECT_EQ(box->Rect().rotation, 90);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(value, 7);

    // A world move lands on its target through a scaled, offset parent.
    root->Rect().localScale = {0.5f, 0.5f, 1};
    TweenShortcuts::MoveWorld(box, {100, 50}, 0.5f);
    Step(0.5f);
    const Vec2 world = box->Rect().GetWorldPosition();
    // The position passes through the parent's offset and scale, so it is compared within a small
    // tolerance and not exactly.
    EXPECT_NEAR(world.x, 100, 1e-4f);
    EXPECT_NEAR(world.y, 50, 1e-4f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    GameObject* box = GameObject::Create("box");
    Counts counts;
    // The distance is added to the position found when the delay ends: 100, read at 0.5 s, gives
    // 105 half a second later and 110 at the end. A start read at creation would miss the move
    // made during the delay.
    Tween move = TweenShortcuts::MoveAnchoredBy(box, {10, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Count(move, counts);

    Step(0.25f);
    box->Rect().anchoredPosition = {100, 0};  // moved by something else during the delay
    Step(0.25f);
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(box->Rect().anchoredPosition.x, 100) << "the first frame after the delay shows the start";
    Step(0.5f);
    EXPECT_EQ(box->Rect().anchoredPosition.x, 105);
    Step(0.5f);
    EXPECT_EQ(box->Rect().anchoredPosition.x, 110);
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.complete, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        // The value at 1.5 s, halfway through the second loop. Both loop types give 5 there:
        // Restart is rising from 0, Yoyo is falling from 10.
        float atOneAndAHalf;
        // Yoyo turns round after each loop, so two loops end on 0 and three on 10. Restart ends on
        // 10.
        float atEnd;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 5, 10},
        {2, LoopType::Yoyo, 5, 0},
        {3, LoopType::Yoyo, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        float value = -1;
        int completes = 0;
        TweenShortcuts::Value(0, 10, 1, [&value](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&completes] { ++completes; });
        Step(0.25f);
        EXPECT_FLOAT_EQ(value, 2.5f);
        Step(1.25f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf);
        // 1.5 s have passed, so this runs the remaining 0.5 s of two loops or 1.5 s of three.
        Step(static_cast<float>(c.loops) - 1.5f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(completes, 1);
        Step(1);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopKeepsRunningUntilKilled) {
    GameObject* spinner = GameObject::Create("spinner");
    Counts counts;
    Tween spin = TweenShortcuts::Rotate(spinner, 360, 0.75f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Count(spin, counts);
    // About 1667 s in all, or some 2222 loops of 0.75 s. 1/60 is not exact in binary, so the
    // rotation is checked against its range and not against a computed value.
    for (int frame = 0; frame < 100000; ++frame) Tweens().Update(1.0f / 60);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(counts.complete, 0);
    EXPECT_GE(spinner->Rect().rotation, 0);
    EXPECT_LE(spinner->Rect().rotation, 360);

    spin.Kill();
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(counts.kill, 1);
    EXPECT_EQ(counts.complete, 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndEndlessTweensFinishTheirLoop) {
    GameObject* box = GameObject::Create("box");
    Counts counts;
    Tween scale = TweenShortcuts::Scale(box, 3.0f, 2).SetDelay(1);
    Count(scale, counts);
    // No Step has run, so the tween is still in its delay. Complete skips that, writes the end
    // value and fires start, complete and kill once each.
    scale.Complete();
    EXPECT_EQ(box->Rect().localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.kill, 1);

    float value = 0;
    Tween endless = TweenShortcuts::Value(0, 10, 1, [&value](float v) { value = v; }).SetLoops(-1);
    Step(2.5f);
    // At 2.5 s the third loop is halfway. An endless tween has no last loop to jump to, so killing
    // it with completion finishes the current one, on 10.
    endless.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheTweenWhereItIs) {
    float value = 0;
    Tween tween = TweenShortcuts::Value(0, 1, 1, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    Step(0.25f);
    tween.Pause();
    // The paused second does not count: the tween resumes from 0.25 and reaches 0.5 a quarter of a
    // second after Play. While paused it is still active, just not playing.
    Step(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CurvesWorkAsEases) {
    float value = 0;
    // The curve turns the elapsed share of the duration into progress, which may exceed 1. At 1 s
    // of 2 the middle key gives 1.5, so the value is 15, past the target; the last key brings it
    // back to 10.
    const AnimationCurve overshoot{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}};
    TweenShortcuts::Value(0, 10, 2, [&value](float v) { value = v; }).SetEase(overshoot);
    Step(1);
    EXPECT_FLOAT_EQ(value, 15);
    Step(1);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, PunchShakesAndSettlesBackOnTheStart) {
    GameObject* row = GameObject::Create("row");
    row->Rect().anchoredPosition = {40, 7};
    row->Rect().localScale = {1, 1, 1};
    row->Rect().rotation = 5;
    TweenShortcuts::PunchPosition(row, {12, 0, 0}, 0.6f, 12, 1);
    TweenShortcuts::PunchScale(row, {0.2f, 0.2f, 0}, 0.6f);
    TweenShortcuts::PunchRotation(row, 15, 0.6f, 4, 0);
    // The bounds start from the resting values, so minRotation stays at 5 unless the rotation
    // drops below its start.
    float minX = 40, maxX = 40, minRotation = 5;
    for (int frame = 0; frame < 36; ++frame) {
        Tweens().Update(1.0f / 60);
        minX = std::min(minX, row->Rect().anchoredPosition.x);
        maxX = std::max(maxX, row->Rect().anchoredPosition.x);
        minRotation = std::min(minRotation, row->Rect().rotation);
    }
    // 36 frames of 1/60 s come to 0.6 s, but the rounded sum may fall just short, so one more
    // frame makes sure the punches have ended.
    Tweens().Update(1.0f / 60);
    EXPECT_GT(maxX, 45) << "it swings towards the punch";
    EXPECT_LT(minX, 35) << "elasticity 1 swings as far the other way";
    EXPECT_GE(minRotation, 5) << "elasticity 0 never crosses the start";
    EXPECT_EQ(row->Rect().anchoredPosition, (Vec2{40, 7}));
    EXPECT_EQ(row->Rect().localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(row->Rect().rotation, 5);
}

TEST_F(TweenTest, TreeFadeTakesEveryGraphicFromItsOwnAlpha) {
    GameObject* window = GameObject::Create("window");
    Image* background = window->AddComponent<Image>();
    GameObject* label = GameObject::Create("label", window);
    Text* text = label->AddComponent<Text>();
    text->color.a = 0.5f;
    GameObject* hidden = GameObject::Create("hidden", label);
    Image* hiddenImage = hidden->AddComponent<Image>();
    hiddenImage->color.a = 0;
    hidden->SetActive(false);
    GameObject* skipped = GameObject::Create("skipped", window);
    Image* skippedImage = skipped->AddComponent<Image>();
    skippedImage->color.a = 0.5f;

    int completes = 0;
    // The filter returns false for a graphic that is to be left alone. The others go from their
    // own alpha to 1, so halfway 0 has become 0.5 and 0.5 has become 0.75.
    TweenShortcuts::FadeTree(window, 1, 1, [skippedImage](const Graphic& g) { return &g != skippedImage; })
        .SetEase(Ease::Linear)
        .OnComplete([&completes] { ++completes; });
    // Changed after the tween was made but before its first update. The 0.5 found halfway shows
    // that start alphas are read when the fade begins, not when it is created.
    background->color.a = 0;
    Step(0.5f);
    EXPECT_FLOAT_EQ(background->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(text->GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(hiddenImage->GetAlpha(), 0.5f) << "inactive graphics fade too";
    EXPECT_FLOAT_EQ(skippedImage->GetAlpha(), 0.5f);

    // hidden is a child of label and goes with it, so text and hiddenImage must not be read from
    // here on.
    DestroyNow(label);  // a child going away leaves the rest fading
    Step(0.5f);
    EXPECT_EQ(background->GetAlpha(), 1);
    EXPECT_EQ(skippedImage->GetAlpha(), 0.5f);
    EXPECT_EQ(completes, 1);
}

// Losing the owner counts neither as completion nor as a kill, so no callback reports it. move ran
// for 0.25 s, hence its 2 updates; fade was still in its delay, so its tallies stay at 0. The
// bystander's tween must run on to its target.
TEST_F(TweenTest, DestroyedOwnerStopsItsTweensWithoutAnyCallback) {
    GameObject* box = GameObject::Create("box");
    Image* image = box->AddComponent<Image>();
    Counts moveCounts, fadeCounts;
    Tween move = TweenShortcuts::MoveAnchored(box, {50, 50}, 1);
    Tween fade = TweenShortcuts::Fade(image, 0, 1).SetDelay(0.5f);
    Count(move, moveCounts);
    Count(fade, fadeCounts);
    GameObject* bystander = GameObject::Create("bystander");
    Tween other = TweenShortcuts::MoveAnchored(bystander, {1, 1}, 1);
    Step(0.25f);

    DestroyNow(box);
    Step(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(moveCounts.complete + moveCounts.kill, 0);
    EXPECT_EQ(moveCounts.update, 2);
    EXPECT_EQ(fadeCounts.start + fadeCounts.update + fadeCounts.complete + fadeCounts.kill, 0);
    EXPECT_EQ(bystander->Rect().anchoredPosition, (Vec2{1, 1}));
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueTweenDiesWithTheOwnerItWasGiven) {
    GameObject* holder = GameObject::Create("holder");
    int calls = 0;
    // A value tween has no target object, so the last argument ties its life to one. The two
    // slices before the holder goes give the 2 calls; the second that follows adds none.
    Tween value = TweenShortcuts::Value(0, 1, 1, [&calls](float) { ++calls; }, holder);
    Step(0.25f);
    DestroyNow(holder);
    Step(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(value.IsActive());
}

TEST_F(TweenTest, NullOrDeadTargetsGiveEmptyHandles) {
    GameObject* box = GameObject::Create("box");
    // Destroyed but not yet collected, so the pointer can still be handed to a shortcut.
    // DestroyNow would free the object and leave the pointer dangling.
    GameObject::Destroy(box);
    Tween none = TweenShortcuts::MoveAnchored(nullptr, {1, 1}, 1);
    Tween dead = TweenShortcuts::Scale(box, 2.0f, 1);
    Tween noGraphic = TweenShortcuts::Fade(nullptr, 0, 1);
    for (Tween* t : {&none, &dead, &noGraphic}) {
        EXPECT_FALSE(t->IsActive());
        t->SetDelay(1).OnComplete([] {}).Kill(true);  // harmless on an empty handle
    }
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    GameObject* box = GameObject::Create("box");
    Counts selfKilled;
    Tween self = TweenShortcuts::MoveAnchored(box, {10, 0}, 1).SetEase(Ease::Linear);
    Count(self, selfKilled);
    // Replaces the update callback set by Count, so it has to count for itself. At 10 units a
    // second x reaches 2.5 in the second slice, where the tween kills itself: update stops at 2
    // and x stays put.
    self.OnUpdate([&] {
        ++selfKilled.update;
        if (box->Rect().anchoredPosition.x >= 2.5f) self.Kill();
    });

    float followUp = 0;
    // Completes at the end of the first Step below. The follow-up is still at 0 then, and the next
    // 0.25 s take it halfway through its 0.5 s.
    Tween first = TweenShortcuts::Value(0, 1, 0.25f, [](float) {});
    first.OnComplete([&] {
        // Started in a callback: first moves in the next Update.
        TweenShortcuts::Value(0, 1, 0.5f, [&followUp](float v) { followUp = v; }).SetEase(Ease::Linear);
    });

    Step(0.25f);
    EXPECT_EQ(followUp, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(box->Rect().anchoredPosition.x, 2.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(selfKilled.kill, 1);
    EXPECT_EQ(selfKilled.update, 2);
    EXPECT_FLOAT_EQ(followUp, 0.5f);
    Step(1);
    EXPECT_FLOAT_EQ(box->Rect().anchoredPosition.x, 2.5f);
    EXPECT_EQ(selfKilled.complete, 0);
    EXPECT_EQ(followUp, 1);
}

TEST_F(TweenTest, CallbacksMayCompleteClearOrDestroyDuringTheFrame) {
    GameObject* box = GameObject::Create("box");
    Counts counts;
    Tween scale = TweenShortcuts::Scale(box, 2.0f, 4);
    Count(scale, counts);
    scale.OnUpdate([&scale] { scale.Complete(); });  // from inside its own callback
    // One slice of a 4 s tween, so the full scale can come only from the Complete call inside the
    // callback.
    Step(kStep);
    EXPECT_EQ(box->Rect().localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(counts.complete, 1);

    GameObject* victim = GameObject::Create("victim");
    Tween doomed = TweenShortcuts::MoveAnchored(victim, {5, 5}, 1);
    int doomedCalls = 0;
    doomed.OnComplete([&doomedCalls] { ++doomedCalls; });
    // Frees victim in the middle of an update, while doomed still has it as its target.
    TweenShortcuts::Value(0, 1, 1, [&](float) {
        GameObject::Destroy(victim);
        Scene::Current().CollectGarbage();
    });
    Tween survivor = TweenShortcuts::Value(0, 1, 1, [](float) {});
    Tween clearer = TweenShortcuts::Value(0, 1, 1, [](float) {});
    // Empties the manager during the first frame, while it is updating its tweens. This also ends
    // the value tween above, whose next call would otherwise destroy the freed victim again.
    clearer.OnUpdate([] { TweenManager::Main().Clear(); });
    Step(2);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllAndKillTweensOfEndWhatTheyName) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Counts aCounts;
    Tween aMove = TweenShortcuts::MoveAnchored(a, {10, 0}, 1);
    Count(aMove, aCounts);
    TweenShortcuts::Scale(a, 2.0f, 1);
    Tween bMove = TweenShortcuts::MoveAnchored(b, {10, 0}, 1);
    Sequence holdsB = Sequence::Create().Append(TweenShortcuts::Rotate(b, 90, 1));
    EXPECT_TRUE(Tweens().IsTweening(a));
    EXPECT_TRUE(Tweens().IsTweening(b));
    // Two tweens on a, one on b and the sequence make 4; the rotation inside the sequence is not
    // counted by itself.
    EXPECT_EQ(Tweens().ActiveCount(), 4u);

    // Passing true completes the tweens before they go, so a lands on its targets and the complete
    // callback runs.
    EXPECT_EQ(Tweens().KillTweensOf(a, true), 2);
    EXPECT_EQ(a->Rect().anchoredPosition, (Vec2{10, 0}));
    EXPECT_EQ(a->Rect().localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(aCounts.complete, 1);
    EXPECT_FALSE(Tweens().IsTweening(a));
    EXPECT_TRUE(bMove.IsActive());

    EXPECT_EQ(Tweens().KillTweensOf(b), 2) << "the sequence animating b goes too";
    EXPECT_FALSE(holdsB.IsActive());
    EXPECT_FALSE(Tweens().IsTweening(b));

    int kills = 0;
    TweenShortcuts::Value(0, 1, 1, [](float) {}).OnKill([&kills] { ++kills; });
    TweenShortcuts::Value(0, 1, 1, [](float) {}).OnKill([&kills] { ++kills; });
    Tweens().KillAll();
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, HandlesOfEndedTweensStayHarmlessAfterTheirSlotIsReused) {
    float first = 0;
    // Lasts a single slice, so it has ended and given up its slot before fresh is created.
    Tween old = TweenShortcuts::Value(0, 1, 0.125f, [&first](float v) { first = v; });
    Step(kStep);
    EXPECT_FALSE(old.IsActive());

    float second = 0;
    Tween fresh = TweenShortcuts::Value(0, 1, 1, [&second](float v) { second = v; });
    // Calls through the handle of an ended tween must do nothing, even if fresh now sits in the
    // same slot. A handle therefore has to identify its tween by more than the slot, which the
    // comparison at the end checks too.
    old.Kill();
    old.Pause();
    old.OnComplete([] { FAIL() << "a stale handle reached a new tween"; });
    EXPECT_TRUE(fresh.IsPlaying());
    Step(1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(old == fresh);
}

}  // namespace
