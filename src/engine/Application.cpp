#include "engine/Application.h"

namespace Engine {

Application& Application::Main() {
    static Application application;
    return application;
}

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

void Application::ResetForTests() {
    mPaused = false;
    mQuitting = false;
}

}  // namespace Engine
