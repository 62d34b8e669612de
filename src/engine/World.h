#pragma once

#include <memory>

namespace Engine {

class Application;
class AssetStore;
class AudioDevice;
class Input;
class Scene;
class Scheduler;
class TweenManager;
struct DisplayState;

// Everything the engine keeps for one run of the game: the scene, the
// scheduler, the tweens, the input, the asset store, the application's
// lifecycle, the sound output and what the screen is told. The window and
// the headless run make one for the whole run; a test makes one per case,
// so nothing one case leaves behind reaches the next.
//
// A new world becomes the current one until it ends; the accessors
// Scene::Current(), Scheduler::Main() and the like answer the current
// world's parts. Worlds end in the reverse order they were made. Main
// thread only.
class World {
public:
    World();
    // Drops the pending timers and tweens without running them, destroys
    // the scene while everything its objects may reach is still there, then
    // the rest; the world made before this one is current again.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; a program that reaches for one before making it
    // is stopped with a message saying so.
    static World& Current();
    static bool Exists();

    Scene& GetScene();
    Scheduler& GetScheduler();
    TweenManager& GetTweens();
    Input& GetInput();
    AssetStore& GetAssets();
    Application& GetApplication();
    DisplayState& GetDisplay();
    // The installed sound output; empty until one is installed or opened.
    std::shared_ptr<AudioDevice>& GetAudioSlot();

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
    World* mPrevious = nullptr;
};

}  // namespace Engine
