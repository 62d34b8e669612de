#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"
#include "support/TempDir.h"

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

TEST(FrameTest, AFileSavedSeveralTimesInAFrameIsWrittenOnceAtItsEnd) {
    TestSupport::TempDir dir{"frame-saves"};
    World world;
    ASSERT_TRUE(SaveStore::Open(dir.GetPath()));
    std::vector<int> writesSeen;  // of /A, from the frame's own callbacks
    Scheduler::Main().After(0, [&] {
        for (int n = 1; n <= 3; ++n) SaveStore::Set("/A", "n", n);
        writesSeen.push_back(SaveStore::GetWriteCount("/A"));
    });
    Scheduler::Main().After(0, [&] {
        // The quit's handlers find the saves before them on disk, and theirs
        // are on disk once the quit returns, in the middle of the frame.
        SaveStore::Set("/A", "n", 4);
        Application::Main().Quit();
        writesSeen.push_back(SaveStore::GetWriteCount("/A"));
        writesSeen.push_back(SaveStore::GetWriteCount("/B"));
        SaveStore::Set("/A", "n", 5);
    });
    Subscription quit = Application::Main().OnQuit().Subscribe([&](const Unit&) {
        writesSeen.push_back(SaveStore::GetWriteCount("/A"));
        SaveStore::Set("/B", "quit", true);
    });
    Frame::Step(Frame::kFixedStep);
    EXPECT_EQ(writesSeen, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(SaveStore::GetWriteCount("/A"), 2);
    EXPECT_EQ(SaveStore::GetInt("/A", "n"), 5);
    SaveStore::Close();
    ASSERT_TRUE(SaveStore::Open(dir.GetPath()));
    EXPECT_EQ(SaveStore::GetInt("/A", "n"), 5) << "the frame's last save is on disk";
    SaveStore::Close();
}

}  // namespace
