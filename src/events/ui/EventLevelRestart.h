#pragma once

namespace Orvane::UI {

// The reward of a watched ad on a lost event level: the level's progress is
// reset, the window that asked (the lose dialog without animation, the map
// with it) closes and the level starts again.
class EventLevelRestart {
public:
    EventLevelRestart() = delete;

    // Installs both restarts as the rewards of their ad positions.
    static void RegisterAdRewards();
    static void RestartFrom(const char* windowKey, bool animated);
};

}  // namespace Orvane::UI
