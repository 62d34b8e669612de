/*
 * Decides when the window loop wakes, steps and draws, using the scheduler's due times, the tween
 * count and a few flags. RunStep sets the flags, SecondsToWait reads the follow-up flag, and
 * TakeDirty reports and clears the dirty one. CatchUp must come before Invalidate, or its step
 * would use up the input mark meant for Step.
 */
#include "engine/FramePacer.h"

#include <algorithm>

#include "engine/Display.h"
#include "engine/Frame.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"

namespace Engine {
namespace {

// Whether a step of deltaSeconds runs any scheduled callback.
bool WorkDueWithin(double deltaSeconds) {
    const Scheduler& scheduler = Scheduler::Main();
    const double due = scheduler.SecondsUntilNextDue();
    if (due >= 0) return due <= deltaSeconds;
    // Nothing timed waits, yet work is pending: it was posted from another thread.
    return scheduler.HasPendingWork();
}

}  // namespace

bool FramePacer::IsAnimating() {
    if (TweenManager::Main().ActiveCount() > 0) return true;
    const Scheduler& scheduler = Scheduler::Main();
    const double due = scheduler.SecondsUntilNextDue();
    return due == 0 || (due < 0 && scheduler.HasPendingWork());
}

double FramePacer::SecondsToWait(double now) const {
    const double sinceStep = now - mLastStep;
    if (mFollowUp || IsAnimating()) {
        const double nextFrame = std::max(0.0, FRAME_SECONDS - sinceStep);
        const double onTime = Scheduler::Main().SecondsUntilOnTimeDue();
        if (onTime < 0) return nextFrame;
        return std::clamp(onTime - sinceStep, 0.0, nextFrame);
    }
    const double due = Scheduler::Main().SecondsUntilNextDue();
    if (due < 0) return MAX_IDLE_SECONDS;
    return std::clamp(due - sinceStep, 0.0, MAX_IDLE_SECONDS);
}

// Leaves one frame for Step: after a wait from 10.0 to 10.5 it runs about 0.483 seconds.
void FramePacer::CatchUp(double now) {
    const double slept = now - mLastStep - FRAME_SECONDS;
    if (slept <= FRAME_SECONDS) return;
    RunStep(slept);
    mLastStep += slept;
}

void FramePacer::Step(double now) {
    RunStep(std::max(0.0, now - mLastStep));
    mLastStep = std::max(mLastStep, now);
}

void FramePacer::RunStep(double deltaSeconds) {
    // Asked before Frame::Step, which may fire the timers and finish the tweens that make this
    // step count as busy.
    const bool busy = WorkDueWithin(deltaSeconds) || TweenManager::Main().ActiveCount() > 0;
    mFollowUp = busy || mInputSinceStep;
    mInputSinceStep = false;
    if (busy) mDirty = true;
    Frame::Step(deltaSeconds);
    if (Display::ConsumeRedrawRequest()) mDirty = mFollowUp = true;
}

bool FramePacer::TakeDirty() {
    if (Display::ConsumeRedrawRequest()) mDirty = true;
    const bool dirty = mDirty;
    mDirty = false;
    return dirty;
}

}  // namespace Engine
