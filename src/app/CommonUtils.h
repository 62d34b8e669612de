#pragma once

#include <cstdint>

#include "app/TimeTool.h"

namespace Orvane {

// Random numbers: the date-seeded one behind the daily puzzle, which every
// player sees the same on the same local date, and fresh ones for
// everything else.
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
};

}  // namespace Orvane
