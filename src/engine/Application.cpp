#include "engine/Application.h"

#include "engine/SaveStore.h"
#include "engine/World.h"

namespace Engine {

namespace {

// The app may be ended while paused or quitting: what was saved before is
// on disk when the subscribers start, and what they save when they return.
void NotifyWithSavesOnDisk(Subject<Unit>& subject) {
    SaveStore::FlushHeld();
    subject.OnNext(Unit{});
    SaveStore::FlushHeld();
}

}  // namespace

Application& Application::Main() { return World::Current().GetApplication(); }

void Application::Pause() {
    if (mPaused || mQuitting) return;
    mPaused = true;
    NotifyWithSavesOnDisk(mOnPause);
}

void Application::Resume() {
    if (!mPaused || mQuitting) return;
    mPaused = false;
    mOnResume.OnNext(Unit{});
}

void Application::Quit() {
    if (mQuitting) return;
    mQuitting = true;
    NotifyWithSavesOnDisk(mOnQuit);
}

}  // namespace Engine
