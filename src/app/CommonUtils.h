#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/TimeTool.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace Orvane {

// Random numbers: the date-seeded one behind the daily puzzle, which every
// player sees the same on the same local date, and fresh ones for
// everything else; and three small scheduling helpers on the main thread.
class CommonUtils {
public:
    // GetFixedDouble(Year * 380 + Month * 31 + Day).
    static double GetFixedRandom(const TimeTool::Date& date);

    // y - floor(y) with y = sin(seed) * 10000.0, in [0, 1). The daily words
    // depend on every bit of it, so it is computed exactly so on every device.
    static double GetFixedDouble(int64_t seed);

    // A uniform integer in [min, max) from a freshly seeded generator; min
    // when the range is empty.
    static int32_t GetRandom(int32_t min, int32_t max);

    // A uniform double in [0, 1) from a freshly seeded generator.
    static double GetRandom();

    // Runs a step-wise routine on the main thread (see Engine::Routine).
    static Engine::Routine::Control StartCoroutine(Engine::Routine routine);

    // Calls delayAction once, delaySecs seconds of game time from now.
    static Engine::TimerHandle DealyExec(float delaySecs, std::function<void()> delayAction);

    // Calls callback once, when every tween of the list has completed (or
    // ended otherwise); null (empty) handles are ignored, and a list with
    // nothing left to wait for calls back on the next frame.
    static void WhenAllComplete(const std::vector<Engine::Tween>& tweens, std::function<void()> callback);
};

}  // namespace Orvane
