#include "engine/Application.h"

#include "engine/World.h"

namespace Engine {

Application& Application::Main() { return World::Current().GetApplication(); }

void Application::Pause() {
    if (mPaused || mQuitting) return;
    mPaused = true;
    mOnPause.OnNext(Unit{});
}

void Application::Resume() {
    if (!mPaused || mQuitting) return;
    mPaused = false;
    mOnResume.OnNext(Unit{});
}

void Application::Quit() {
    if (mQuitting) return;
    mQuitting = true;
    mOnQuit.OnNext(Unit{});
}

}  // namespace Engine
