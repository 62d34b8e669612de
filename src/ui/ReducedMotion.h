#pragma once

#include <functional>

namespace Orvane::UI {

// Whether the player asked for less motion. Screens then keep every change
// of colour and transparency and drop the movement: no slides, zooms,
// shakes, bounces or drifting; a window fades in and out without zooming.
// The player's settings install the source; until then (and with an empty
// source) motion is on.
class ReducedMotion {
public:
    static bool IsOn();
    static void SetSource(std::function<bool()> source);
    // Forgets the source. UIWorld calls it as a world ends.
    static void Clear();

private:
    static std::function<bool()>& Source();
};

}  // namespace Orvane::UI
