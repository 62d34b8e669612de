/*
 * Checks that a World owns what code reaches through static calls: the scene, the scheduler, the
 * display settings and the main audio device. Plain C++ blocks decide how long each world lives,
 * so the closing brace ends it and the checks after it read what remains. The death test needs the
 * opposite state, with no world alive.
 */
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SilentAudioDevice.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"

using namespace Engine;

namespace {

struct Counts {
    int destroyed = 0, timers = 0, tweenCallbacks = 0;
};

// Counts its destruction, and on the way out leaves work behind that must
// never run: a timer and a tween on an object that is about to go.
struct Leaver : Component {
    Counts* counts;
    explicit Leaver(Counts* c) : counts(c) {}
    void OnDestroy() override {
        ++counts->destroyed;
        // The lambda copies the pointer and not this, since the component is being destroyed while
        // the Counts live outside the world.
        Scheduler::Main().After(0, [c = counts] { ++c->timers; });
    }
};

TEST(WorldTest, EndingDestroysTheObjectsAndRunsNothingThatWasPending) {
    Counts counts;  // outlives the world
    {
        World world;
        GameObject* object = GameObject::Create("leaver");
        object->AddComponent<Leaver>(&counts);
        Scheduler::Main().After(0, [&] { ++counts.timers; });
        // Both callbacks raise one count, so at the world's end the tween may report neither
        // completion nor a kill.
        TweenShortcuts::MoveLocal(object, {1, 0, 0}, 1)
            .OnComplete([&] { ++counts.tweenCallbacks; })
            .OnKill([&] { ++counts.tweenCallbacks; });
        Clock::SetNow(1710496800);
    }
    EXPECT_EQ(counts.destroyed, 1);
    // Covers the timer queued in the test and the one queued from OnDestroy, as both raise this
    // count.
    EXPECT_EQ(counts.timers, 0);
    EXPECT_EQ(counts.tweenCallbacks, 0);
    EXPECT_FALSE(Clock::IsManual()) << "a clock set by hand ends with the world that set it";
}

TEST(WorldTest, ANewWorldIsCurrentUntilItEndsAndSharesNothingWithTheOneBefore) {
    World outer;
    GameObject::Create("outer");
    Scheduler::Main().After(1, [] {});
    auto silent = std::make_shared<SilentAudioDevice>();
    AudioDevice::SetMain(silent);
    Display::SetBackgroundColor(Color::White());
    {
        World inner;
        EXPECT_EQ(&World::Current(), &inner);
        EXPECT_EQ(Scene::Current().GetRootCount(), 0u);
        EXPECT_FALSE(Scheduler::Main().HasPendingWork());
        EXPECT_EQ(Display::GetBackgroundColor(), Color::Black());
        // Replacing the device in here makes the later check show that the outer one comes back.
        AudioDevice::SetMain(std::make_shared<SilentAudioDevice>());
        EXPECT_NE(AudioDevice::MainShared(), silent);
        GameObject::Create("inner");
    }
    EXPECT_EQ(&World::Current(), &outer);
    EXPECT_NE(Scene::Current().Find("outer"), nullptr);
    EXPECT_EQ(Scene::Current().Find("inner"), nullptr);
    EXPECT_TRUE(Scheduler::Main().HasPendingWork());
    EXPECT_EQ(AudioDevice::MainShared(), silent);
    EXPECT_EQ(Display::GetBackgroundColor(), Color::White());
}

TEST(WorldDeathTest, ReachingForTheSceneWithoutAWorldStopsWithAMessage) {
    ASSERT_FALSE(World::Exists());
    EXPECT_DEATH(Scene::Current(), "no world exists");
}

}  // namespace
