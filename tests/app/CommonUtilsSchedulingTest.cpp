/*
 * Checks delayed calls and waiting for tweens by stepping the engine's frames by hand inside a
 * fresh AppWorld for each test. Run moves time on, and a counter shows whether the callback came
 * too early, on time or more than once.
 */
#include <gtest/gtest.h>

#include "app/AppWorld.h"
#include "app/CommonUtils.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"

using namespace Orvane;

namespace {

class CommonUtilsSchedulingTest : public ::testing::Test {
protected:
    // Steps whole frames until the time is covered, rounding up. The 1e-9 keeps summed rounding
    // errors from adding a frame.
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Engine::Frame::kFixedStep) Engine::Frame::Step(Engine::Frame::kFixedStep);
    }

    AppWorld world;
};

TEST_F(CommonUtilsSchedulingTest, DealyExecCallsOnceAfterTheDelay) {
    int calls = 0;
    CommonUtils::DealyExec(0.5f, [&] { ++calls; });
    Run(0.45);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    // The extra second would expose a call that repeats.
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonUtilsSchedulingTest, WhenAllCompleteWaitsForTheSlowestTweenAndIgnoresEmptyOnes) {
    Engine::GameObject* a = Engine::GameObject::Create("a");
    Engine::GameObject* b = Engine::GameObject::Create("b");
    std::vector<Engine::Tween> tweens{Engine::TweenShortcuts::Scale(a, 2.0f, 0.2f), Engine::Tween{},
                                      Engine::TweenShortcuts::Scale(b, 2.0f, 0.6f)};
    int calls = 0;
    CommonUtils::WhenAllComplete(tweens, [&] { ++calls; });
    // At 0.3 s the 0.2 s tween is over but the 0.6 s one is not; 0.7 s is past both.
    Run(0.3);
    EXPECT_EQ(calls, 0);
    Run(0.4);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonUtilsSchedulingTest, WhenAllCompleteWithNothingToWaitForCallsBackNextFrame) {
    int calls = 0;
    CommonUtils::WhenAllComplete({Engine::Tween{}}, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Run(Engine::Frame::kFixedStep * 2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
