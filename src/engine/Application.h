#pragma once

#include "engine/Subject.h"
#include "engine/Unit.h"

namespace Engine {

// The application's lifecycle as the game sees it: the platform (a window
// backend, the scenario runner, a test) reports that the app went to the
// background, came back, or is quitting, and the game's handlers hear it
// on the streams below. Repeated reports of the state the app is already
// in are ignored, and the quit is sent once per run. Main thread only.
class Application {
public:
    static Application& Main();

    // The app goes to the background; sent only when it was not paused.
    void Pause();
    // The app comes back; sent only when it was paused.
    void Resume();
    // The app is quitting: the quit stream hears it once; later calls do
    // nothing. The platform ends the run after this returns.
    void Quit();

    bool IsPaused() const { return mPaused; }
    bool IsQuitting() const { return mQuitting; }

    Subject<Unit>& OnPause() { return mOnPause; }
    Subject<Unit>& OnResume() { return mOnResume; }
    Subject<Unit>& OnQuit() { return mOnQuit; }

private:
    friend class World;
    Application() = default;

    bool mPaused = false;
    bool mQuitting = false;
    Subject<Unit> mOnPause;
    Subject<Unit> mOnResume;
    Subject<Unit> mOnQuit;
};

}  // namespace Engine
