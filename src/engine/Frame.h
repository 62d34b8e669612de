#pragma once

namespace Engine {

// One frame of the game world, in the order every backend (the window, the
// headless runner, a test) runs it: the clock moves on, timers fire, tweens
// move, components update (they see this frame's taps and keys), the work
// their callbacks queued with Scheduler::Soon runs, the frame's input flags
// are cleared and destroyed objects are freed.
class Frame {
public:
    static void Step(double deltaSeconds);

    // The fixed step of headless runs and scenario scripts.
    static constexpr double kFixedStep = 1.0 / 60.0;
};

}  // namespace Engine
