/*
 * Checks coroutine routines driven by a scheduler: each wait suspends the routine and a later Tick
 * resumes it. A routine ends by finishing, by being stopped, through its owner's destruction, by
 * an exception or when the scheduler is cleared. Each test has its own Scheduler, so only its own
 * ticks move its routines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/Routine.h"
#include "engine/World.h"

using namespace Engine;
using Orvane::LogLevel;
using Orvane::OrvaneLog;

namespace {

// Both parameters are references kept across the waits, so the caller's variables must outlive the
// routine.
Routine Steps(std::string& log, bool& ready) {
    log += "start,";
    co_await WaitSeconds{0.5};
    log += "half,";
    co_await WaitFrame{};
    log += "frame,";
    WaitUntil isReady{[&ready] { return ready; }};
    co_await isReady;
    log += "ready";
}

TEST(RoutineTest, RunsStepByStepFromTheScheduler) {
    Scheduler s;
    std::string log;
    bool ready = false;
    Routine::Control control = Routine::Start(Steps(log, ready), nullptr, s);
    EXPECT_EQ(log, "start,") << "runs up to its first wait at once";
    s.Tick(0.4);
    EXPECT_EQ(log, "start,");
    s.Tick(0.1);
    EXPECT_EQ(log, "start,half,");
    s.Tick(0.016);
    EXPECT_EQ(log, "start,half,frame,");
    // Two ticks with ready still false: the condition is asked again on later ticks and the
    // routine stays suspended.
    s.Tick(0.016);
    s.Tick(0.016);
    EXPECT_TRUE(control.IsRunning());
    ready = true;
    s.Tick(0.016);
    EXPECT_EQ(log, "start,half,frame,ready");
    EXPECT_FALSE(control.IsRunning());
}

TEST(RoutineTest, StopsWhenStoppedOrWhenItsOwnerIsDestroyed) {
    World world;  // the owner object lives in its scene
    Scheduler s;
    std::string log1, log2;
    bool ready1 = false, ready2 = false;
    Routine::Control stopped = Routine::Start(Steps(log1, ready1), nullptr, s);
    GameObject* owner = GameObject::Create("loadingPage");
    Routine::Control owned = Routine::Start(Steps(log2, ready2), owner, s);

    stopped.Stop();
    GameObject::Destroy(owner);
    // One second is past the 0.5 s wait, so a surviving routine would have added "half," here and
    // "frame," on the next tick.
    s.Tick(1);
    s.Tick(1);
    EXPECT_EQ(log1, "start,");
    EXPECT_EQ(log2, "start,");
    EXPECT_FALSE(owned.IsRunning());
}

Routine Throws() {
    // Waiting first makes the throw happen inside Tick and not inside Start, so it is the
    // scheduler's tick that must survive it.
    co_await WaitFrame{};
    throw std::runtime_error("boom");
}

TEST(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    Scheduler s;
    std::string logged;
    OrvaneLog::SetEnabled(true);
    OrvaneLog::SetSink([&](LogLevel, const std::string& line) { logged += line; });
    Routine::Control control = Routine::Start(Throws(), nullptr, s);
    s.Tick(0.016);
    // The sink refers to the local string, so it is removed before that string goes out of scope.
    OrvaneLog::SetSink(nullptr);
    OrvaneLog::SetEnabled(false);
    EXPECT_FALSE(control.IsRunning());
    EXPECT_NE(logged.find("boom"), std::string::npos);
}

TEST(RoutineTest, ClearingTheSchedulerFreesASuspendedRoutine) {
    Scheduler s;
    std::string log;
    bool ready = false;
    Routine::Control control = Routine::Start(Steps(log, ready), nullptr, s);
    s.Clear();  // LeakSanitizer would report the frame if it were lost
    EXPECT_FALSE(control.IsRunning());
}

}  // namespace
