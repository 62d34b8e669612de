#include "engine/World.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/AssetStore.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"

namespace Engine {
namespace {

World* gCurrent = nullptr;

}  // namespace

struct World::Parts {
    Scheduler scheduler;
    TweenManager tweens;
    AssetStore assets{{}};
    Application application;
    Input input;
    DisplayState display;
    std::shared_ptr<AudioDevice> audio;
    Scene scene;
};

World::World() : mParts(std::make_unique<Parts>()), mPrevious(gCurrent) { gCurrent = this; }

World::~World() {
    if (gCurrent != this) {
        std::fputs("Engine::World: worlds must end in the reverse order they were made\n", stderr);
        std::abort();
    }
    // Nothing pending runs any more: what it would touch may be gone. The
    // objects being destroyed then still reach every part through the
    // accessors, so this world stays current until all of it is gone.
    mParts->tweens.Clear();
    mParts->scheduler.Clear();
    mParts->scene.Clear();
    mParts.reset();
    // A clock set by hand belongs to the run that set it.
    Clock::UseSystemTime();
    gCurrent = mPrevious;
}

World& World::Current() {
    if (gCurrent == nullptr) {
        std::fputs("Engine::World: no world exists; make an Engine::World before using the scene, the scheduler, "
                   "the tweens, the input, the assets, the application or the sound\n",
                   stderr);
        std::abort();
    }
    return *gCurrent;
}

bool World::Exists() { return gCurrent != nullptr; }

Scene& World::GetScene() { return mParts->scene; }
Scheduler& World::GetScheduler() { return mParts->scheduler; }
TweenManager& World::GetTweens() { return mParts->tweens; }
Input& World::GetInput() { return mParts->input; }
AssetStore& World::GetAssets() { return mParts->assets; }
Application& World::GetApplication() { return mParts->application; }
DisplayState& World::GetDisplay() { return mParts->display; }
std::shared_ptr<AudioDevice>& World::GetAudioSlot() { return mParts->audio; }

}  // namespace Engine
