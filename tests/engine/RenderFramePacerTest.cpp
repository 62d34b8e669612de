/*
 * Checks how the main loop is paced: how long it may sleep, which timers and tweens a step runs,
 * and whether a frame needs drawing. Clock readings are passed in by hand, so nothing really waits
 * and each expected value can be worked out from the last step. The pacer takes its work from the
 * process-wide main scheduler and tween manager, so a test clears them before it asks about
 * another kind of work. Waits are asked for with SecondsToWait, and time moves on only through
 * Step or CatchUp.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Display.h"
#include "engine/FramePacer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"

namespace {

using Engine::FramePacer;
using Engine::Scheduler;

class RenderFramePacerTest : public testing::Test {
protected:
    // The step at 100 is the point later waits and steps count from. It leaves the dirty flag set,
    // which the drawing test relies on for its first check.
    void SetUp() override {
        EXPECT_NEAR(pacer.SecondsToWait(100), 0, 1e-9) << "the first frame is due at once";
        pacer.Step(100);
    }
    // GameObject::Create needs a live world, whose scene holds the new object.
    Engine::World world;
    FramePacer pacer{100.0};  // any steady clock: here it reads 100 s at the start
};

TEST_F(RenderFramePacerTest, SleepsUntilTheNextTimerAndRunsFramesOnlyWhileSomethingMoves) {
    EXPECT_EQ(pacer.SecondsToWait(100), FramePacer::MAX_IDLE_SECONDS) << "nothing scheduled";

    // The timer counts from the step at 100: 0.2 s remain at 100.1, and at 100.5 it is 0.2 s late,
    // which gives 0 and not a negative wait.
    Scheduler::Main().After(0.3, [] {});
    EXPECT_NEAR(pacer.SecondsToWait(100), 0.3, 1e-9);
    EXPECT_NEAR(pacer.SecondsToWait(100.1), 0.2, 1e-9) << "time already waited counts";
    EXPECT_EQ(pacer.SecondsToWait(100.5), 0) << "overdue";
    Scheduler::Main().Clear();

    Scheduler::Main().After(30, [] {});
    EXPECT_EQ(pacer.SecondsToWait(100), FramePacer::MAX_IDLE_SECONDS) << "a far timer still lets posted work in";

    Engine::GameObject* box = Engine::GameObject::Create("box");
    // A running tween asks for frames: 5 ms after the last step the wait is one frame less those 5
    // ms.
    Engine::TweenShortcuts::MoveLocal(box, {100, 0, 0}, 1);
    EXPECT_TRUE(FramePacer::IsAnimating());
    EXPECT_NEAR(pacer.SecondsToWait(100.005), FramePacer::FRAME_SECONDS - 0.005, 1e-9) << "the next frame";
    Engine::TweenManager::Main().Clear();

    // The tweens were cleared above, so only the per-frame callback can make IsAnimating true.
    Scheduler::Main().EveryFrame([](float) {});
    EXPECT_TRUE(FramePacer::IsAnimating()) << "per-frame work";
    Scheduler::Main().Clear();

    Scheduler::Main().Post([] {});
    // Only an upper bound is checked: posted work may be picked up at once, but no later than the
    // next frame.
    EXPECT_LE(pacer.SecondsToWait(100), FramePacer::FRAME_SECONDS) << "work posted from another thread";
}

TEST_F(RenderFramePacerTest, AFrameWithInputOrWorkIsFollowedByOneMore) {
    // The step at 100.5 uses up this mark and asks for one follow-up frame. The step at 100.52 has
    // no new cause, so the chain ends there.
    pacer.Invalidate();  // a key
    pacer.Step(100.5);
    EXPECT_NEAR(pacer.SecondsToWait(100.5), FramePacer::FRAME_SECONDS, 1e-9)
        << "components that react a frame later get their frame";
    pacer.Step(100.52);
    EXPECT_EQ(pacer.SecondsToWait(100.52), FramePacer::MAX_IDLE_SECONDS) << "then the loop sleeps";

    // Set after the step at 100.52, the timer is due at 100.62, so the step at 100.7 runs it.
    Scheduler::Main().After(0.1, [] {});
    pacer.Step(100.7);
    EXPECT_NEAR(pacer.SecondsToWait(100.7), FramePacer::FRAME_SECONDS, 1e-9) << "after a timer too";
}

TEST_F(RenderFramePacerTest, TimeAsleepRunsBeforeTheInputThatWokeTheLoop) {
    std::vector<std::string> order;
    Scheduler::Main().After(3, [&] { order.push_back("timer"); });
    Engine::GameObject* box = Engine::GameObject::Create("box");

    const double before = Scheduler::Main().GetTime();
    // CatchUp has to come before the input is handled. If Step alone took the five seconds, the
    // one-second tween started by the input would be over in its first frame, with the box at 600.
    pacer.CatchUp(105);  // woke five seconds later for a key
    order.push_back("input");
    Engine::TweenShortcuts::MoveLocal(box, {600, 0, 0}, 1).SetEase(Engine::Ease::Linear);
    pacer.Step(105);

    EXPECT_EQ(order, (std::vector<std::string>{"timer", "input"}));
    EXPECT_NEAR(Scheduler::Main().GetTime() - before, 5, 1e-9) << "all the time passed is stepped";
    EXPECT_NEAR(box->Rect().GetLocalPosition().x, 600 * FramePacer::FRAME_SECONDS, 1)
        << "the new tween moves by one frame, not by the whole wait";
}

TEST_F(RenderFramePacerTest, WhileFramesRunOnlyAnOnTimeTimerWakesTheLoopBeforeTheNextFrame) {
    struct Case {
        const char* what;
        bool onTime;
        double seconds;
        bool cancelled;
        double expectedWait;  // from 100.002, the last step at 100
    };
    // The wait is asked for 2 ms after the step at 100, so 2 ms of the frame are already gone.
    const double nextFrame = FramePacer::FRAME_SECONDS - 0.002;
    for (const Case& c : {Case{"a wait that ends a step", true, 0.005, false, 0.003},
                          Case{"overdue", true, 0.001, false, 0},
                          Case{"beyond the next frame", true, 0.5, false, nextFrame},
                          Case{"cancelled", true, 0.005, true, nextFrame},
                          Case{"an ordinary timer keeps to the frames", false, 0.005, false, nextFrame}}) {
        // The tween keeps frames running. Without it the wait for an ordinary or cancelled timer
        // would not be bounded by the next frame.
        Engine::GameObject* box = Engine::GameObject::Create("box");
        Engine::TweenShortcuts::MoveLocal(box, {100, 0, 0}, 1);  // say a key's pop
        int fired = 0;
        Engine::TimerHandle timer = c.onTime ? Scheduler::Main().OnTime(c.seconds, [&] { ++fired; })
                                             : Scheduler::Main().After(c.seconds, [&] { ++fired; });
        if (c.cancelled) timer.Cancel();
        EXPECT_NEAR(pacer.SecondsToWait(100.002), c.expectedWait, 1e-9) << c.what;
        // For the 0.005 case the step at 100.005 lands exactly on the timer's due time and must
        // already run it.
        if (c.onTime && !c.cancelled && c.seconds < FramePacer::FRAME_SECONDS) {
            pacer.Step(100 + c.seconds);
            EXPECT_EQ(fired, 1) << c.what << ": the step at the wait's end runs it";
        }
        Scheduler::Main().Clear();
        Engine::TweenManager::Main().Clear();
        // The step above may have moved the pacer past 100. A new one, stepped at 100, gives the
        // next case the same start as SetUp.
        pacer = FramePacer(100);
        pacer.Step(100);
    }
}

TEST_F(RenderFramePacerTest, DrawsOnlyWhenSomethingMayHaveChanged) {
    EXPECT_TRUE(pacer.TakeDirty()) << "the first frame";
    EXPECT_FALSE(pacer.TakeDirty());

    pacer.Step(100.5);
    EXPECT_FALSE(pacer.TakeDirty()) << "an idle frame";

    // Due at 100.7, as it counts from the step at 100.5: not yet run at 100.6, run at 100.75.
    Scheduler::Main().After(0.2, [] {});
    pacer.Step(100.6);
    EXPECT_FALSE(pacer.TakeDirty()) << "the timer is not due yet";
    pacer.Step(100.75);
    EXPECT_TRUE(pacer.TakeDirty()) << "a timer ran";

    Engine::GameObject* box = Engine::GameObject::Create("box");
    // Started after the step at 100.75, the tween ends at about 100.8, so the three steps up to
    // 100.792 all fall within it.
    Engine::TweenShortcuts::MoveLocal(box, {100, 0, 0}, 0.05f);
    for (double t : {100.76, 100.776, 100.792}) {
        pacer.Step(t);
        EXPECT_TRUE(pacer.TakeDirty()) << "a tween moves at " << t;
    }
    pacer.Step(100.85);  // the tween ends
    // The frame that ends the tween may still need drawing. Taking the flag here leaves the step
    // at 100.9 to answer for itself.
    pacer.TakeDirty();
    pacer.Step(100.9);
    EXPECT_FALSE(pacer.TakeDirty()) << "the tween is over";

    pacer.Invalidate();
    EXPECT_TRUE(pacer.TakeDirty()) << "input or a resize";
    Engine::Display::RequestRedraw();
    EXPECT_TRUE(pacer.TakeDirty()) << "the game asked";
}

}  // namespace
