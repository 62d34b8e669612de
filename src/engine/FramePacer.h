#pragma once

namespace Engine {

// The timing of a window's frame loop. The loop sleeps on input until the
// next timer is due, runs frames back to back only while something moves
// (a Scheduler::OnTime timer due sooner than the next frame wakes it early),
// and draws only when the picture may have changed. A frame in which
// anything happened is followed by one more, so components that react in
// their per-frame update to what the frame before changed get their turn. Times are seconds on
// any steady clock, passed in, so tests drive the pacer by hand.
//
// One turn of the loop:
//   wait for input for at most SecondsToWait(now)
//   CatchUp(now)        time spent asleep, before the input is handed over
//   hand the input to the game; Invalidate() when there was any
//   Step(now)           the frame proper
//   if TakeDirty(): draw
class FramePacer {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // The longest sleep when nothing is scheduled: work posted from other
    // threads is picked up within this time.
    static constexpr double MAX_IDLE_SECONDS = 0.5;

    // The first frame is due at once.
    explicit FramePacer(double now) : mLastStep(now - FRAME_SECONDS) {}

    // Frames must follow each other: a tween is running, or per-frame,
    // next-frame or posted work is waiting.
    static bool IsAnimating();

    // How long the loop may wait for input, from now.
    double SecondsToWait(double now) const;

    // Runs the time slept beyond one frame as one step, so that timers due
    // meanwhile fire before the input that woke the loop, and a tween that
    // input starts moves by one frame, not by the whole wait.
    void CatchUp(double now);
    // Steps the game by the time since the last step.
    void Step(double now);

    // Something on screen changed outside the game's timers and tweens
    // (input, a resize, the window uncovered).
    void Invalidate() {
        mDirty = true;
        mInputSinceStep = true;
    }
    // Whether the picture must be drawn again; clears the flag.
    bool TakeDirty();

    double GetLastStepTime() const { return mLastStep; }

private:
    // Runs one frame step of deltaSeconds and notes whether it could have
    // changed the picture.
    void RunStep(double deltaSeconds);

    double mLastStep;
    bool mDirty = true;     // the first frame is always drawn
    bool mFollowUp = true;  // the next frame runs without waiting for input or a timer
    bool mInputSinceStep = false;
};

}  // namespace Engine
