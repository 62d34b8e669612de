#pragma once

#include <cstdint>

namespace Engine {

// The one wall clock of the game. It reads the system time until SetNow
// pins it to a given instant; from then on it is a manual clock that moves
// only through Advance, which the frame loop calls with each frame's delta,
// so a start time given on the command line runs on with game time and a
// test steps it by hand. Set and advance it on the main thread; reading it
// is safe from any thread.
class Clock {
public:
    // Switches to the manual clock, standing at unixSeconds. A value that is
    // not a finite number is ignored, since it could never be advanced.
    static void SetNow(double unixSeconds);

    // Moves the manual clock on; does nothing while the system time is used.
    static void Advance(double seconds);

    static void UseSystemTime();
    static bool IsManual();

    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    static double NowSeconds();

    // The same, rounded down to whole seconds.
    static int64_t NowUnixSeconds();
};

}  // namespace Engine
