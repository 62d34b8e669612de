#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"

using namespace Engine;

namespace {

// Records, from its own Update, what the frame had already done.
struct FrameObserver : Component {
    std::string* log;
    explicit FrameObserver(std::string* l) : log(l) {}
    bool WantsUpdate() const override { return true; }
    void Update(float) override {
        *log += Input::Main().GetBackKeyDown() ? "back;" : "update;";
    }
};

TEST(FrameTest, OneStepMovesClockTimersTweensAndComponentsInOrder) {
    std::string log;  // outlives the world: its objects are destroyed with it
    World world;
    Clock::SetNow(1710496800);
    GameObject* object = GameObject::Create("observer");
    object->AddComponent<FrameObserver>(&log);
    Scheduler::Main().After(0, [&] { log += "timer;"; });
    TweenShortcuts::MoveLocal(object, {100, 0, 0}, 0.5f).SetEase(Ease::Linear);

    Input::Main().PressKey(Key::Escape);
    Frame::Step(0.25);
    EXPECT_EQ(log, "timer;back;") << "components see the frame's keys after timers ran";
    EXPECT_EQ(Clock::NowUnixSeconds(), 1710496800);
    EXPECT_NEAR(object->Rect().GetLocalPosition().x, 50, 0.5);

    Frame::Step(0.75);
    EXPECT_EQ(log, "timer;back;update;") << "the key held for one frame only";
    EXPECT_EQ(Clock::NowUnixSeconds(), 1710496801);
    EXPECT_NEAR(object->Rect().GetLocalPosition().x, 100, 1e-3);

    GameObject::Destroy(object);
    Frame::Step(Frame::kFixedStep);  // frees the object at the end of the frame
    EXPECT_EQ(Scene::Current().GetRootCount(), 0u);
}

}  // namespace
