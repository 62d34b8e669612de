/*
 * Drives a Scheduler by hand: a case schedules callbacks, passes in time through Tick and reads
 * from a log or a counter what ran and in which order. No case waits on a real clock, so the
 * results depend only on the seconds given. The cases cover timers, intervals, frame callbacks,
 * work queued with Soon, cancelling, owners and posts from other threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

using namespace Engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Step(Scheduler& s, double seconds) {
    // The small margin absorbs rounding in the sum of frames; without it a total just short of the
    // target would add one more tick.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) s.Tick(kFrame);
}

TEST(SchedulerTest, TimersFireInDueOrderOnceTheirTimeHasCome) {
    Scheduler s;
    std::string log;
    s.After(0.5, [&] { log += "b"; });
    s.After(0.2, [&] { log += "a"; });
    s.After(0.5, [&] { log += "c"; });  // same due time: scheduling order

    // The ticks add up to 0.19, 0.21, 0.49 and 0.5, so each timer is checked just before and just
    // after it is due.
    s.Tick(0.19);
    EXPECT_EQ(log, "");
    s.Tick(0.02);
    EXPECT_EQ(log, "a");
    s.Tick(0.28);
    EXPECT_EQ(log, "a");
    s.Tick(0.01);
    EXPECT_EQ(log, "abc");
    Step(s, 1);
    EXPECT_EQ(log, "abc") << "one-shot timers fire once";
}

TEST(SchedulerTest, IntervalsCatchUpAfterALongFrame) {
    Scheduler s;
    int fired = 0;
    s.Every(1.0, [&] { ++fired; });
    // 3.5 seconds cover the due times 1, 2 and 3, and the half second left over counts towards the
    // fourth.
    s.Tick(3.5);
    EXPECT_EQ(fired, 3);
    s.Tick(0.5);
    EXPECT_EQ(fired, 4);
}

TEST(SchedulerTest, FrameCallbacksStartOnTheNextTick) {
    Scheduler s;
    int nextFrame = 0;
    std::vector<float> deltas;
    s.NextFrame([&] { ++nextFrame; });
    s.EveryFrame([&](float dt) { deltas.push_back(dt); });
    s.Tick(0.25);
    s.Tick(0.5);
    EXPECT_EQ(nextFrame, 1);
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.5f}));
}

TEST(SchedulerTest, WorkScheduledDuringATickWaitsForALaterTick) {
    Scheduler s;
    int runs = 0;
    // The lambda refers to the variable that holds it, so that variable has to live for as long as
    // the ticks run.
    std::function<void()> again = [&] {
        ++runs;
        s.After(0, again);
    };
    s.After(0, again);
    s.Tick(kFrame);
    EXPECT_EQ(runs, 1) << "a zero delay re-scheduled from its own callback must not spin";
    s.Tick(kFrame);
    EXPECT_EQ(runs, 2);
}

TEST(SchedulerTest, SoonWorkRunsAfterItsCallerInTheSameTickInTheOrderAsked) {
    Scheduler s;
    std::string log;
    // The caller finishes first and writes a, then b and c run in the order asked. While b runs it
    // queues d, which goes behind c.
    s.NextFrame([&] {
        s.Soon([&] {
            log += "b";
            s.Soon([&] { log += "d"; });  // queued by Soon work: the same round
        });
        s.Soon([&] { log += "c"; });
        log += "a";
    });
    s.Tick(kFrame);
    EXPECT_EQ(log, "abcd");

    // Asked outside a Tick: runs when the frame calls RunSoon, or at the next Tick.
    s.Soon([&] { log += "e"; });
    // Waiting Soon work makes the next due time zero, so a caller that sleeps until then would not
    // sleep.
    EXPECT_EQ(s.SecondsUntilNextDue(), 0);
    s.RunSoon();
    EXPECT_EQ(log, "abcde");
    s.Soon([&] { log += "f"; });
    s.Tick(kFrame);
    EXPECT_EQ(log, "abcdef");
    s.Tick(kFrame);
    EXPECT_EQ(log, "abcdef");
}

TEST(SchedulerTest, CancelAndOwnerDestructionStopCallbacks) {
    World world;  // the owner object lives in its scene
    Scheduler s;
    int cancelled = 0, owned = 0, survivor = 0;
    TimerHandle handle = s.Every(0.1, [&] { ++cancelled; });
    GameObject* owner = GameObject::Create("window");
    s.Every(0.1, [&] { ++owned; }, owner);
    s.Every(0.1, [&] { ++survivor; });

    s.Tick(0.1);
    EXPECT_TRUE(handle.IsActive());
    handle.Cancel();
    // Destroying the owner is enough to stop its timer; no garbage collection is run here.
    GameObject::Destroy(owner);
    s.Tick(0.1);
    s.Tick(0.1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(survivor, 3);
    EXPECT_FALSE(handle.IsActive());
}

TEST(SchedulerTest, ACallbackMayCancelAnotherDueInTheSameTick) {
    Scheduler s;
    TimerHandle second;
    int secondRuns = 0;
    // Captured by reference because the handle is filled in only on the next line. Both timers are
    // due at 0.1 and run in scheduling order, so the cancel comes first.
    s.After(0.1, [&] { second.Cancel(); });
    second = s.After(0.1, [&] { ++secondRuns; });
    s.Tick(0.2);
    EXPECT_EQ(secondRuns, 0);
}

TEST(SchedulerTest, PostFromOtherThreadsRunsOnTheNextTick) {
    Scheduler s;
    std::vector<int> received;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&s, &received, i] {
            for (int k = 0; k < 100; ++k) s.Post([&received, i] { received.push_back(i); });
        });
    // Joining first means that all 4 x 100 posts are in the queue. The vector needs no lock, since
    // only this thread's Tick writes to it.
    for (auto& t : threads) t.join();
    EXPECT_TRUE(received.empty()) << "nothing runs before the main thread ticks";
    s.Tick(kFrame);
    EXPECT_EQ(received.size(), 400u);
}

TEST(SchedulerTest, ReportsWhenTheNextWorkIsDue) {
    Scheduler s;
    EXPECT_FALSE(s.HasPendingWork());
    // A negative answer means that nothing is scheduled, as distinct from zero, which means due
    // now.
    EXPECT_LT(s.SecondsUntilNextDue(), 0);
    TimerHandle h = s.After(2.0, [] {});
    EXPECT_TRUE(s.HasPendingWork());
    EXPECT_DOUBLE_EQ(s.SecondsUntilNextDue(), 2.0);
    h.Cancel();
    // A cancelled timer no longer counts as work, even though its time has not come.
    EXPECT_FALSE(s.HasPendingWork());
}

}  // namespace
