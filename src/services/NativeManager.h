#pragma once

#include <cstdint>
#include <string>

#include "app/Singleton.h"

namespace Brickfold::Scripts::Services {

// The game's bridge to the device: reminder notifications, the notification
// permission and the share sheet. This build has none of those services;
// each operation writes one debug line saying what a device would have done,
// so a platform that has them replaces this class's body, not its callers.
class NativeManager : public Orvane::Singleton<NativeManager> {
public:
    // Whether the player allows notifications; false without a
    // notification service.
    bool AreNotificationsEnabled() const { return false; }
    // Schedules the reminders while the game is away (the pause handler).
    void AddLocalNoti();
    // Cancels them when the game comes back (the resume handler).
    void RemoveLocalNoti();
    // Asks the player to allow notifications (after a win).
    void RequestNotificationPermissionOnAndroid13();
    // Opens the share sheet for a finished practice game; guessCountInfo is
    // its emoji grid.
    void WinShare(const std::string& guessCountInfo);
    // The same for a daily game, with the time stamp of its first guess.
    void WinShareDC(const std::string& guessCountInfo, int64_t todayTimeStamp);

private:
    friend class Orvane::Singleton<NativeManager>;
    NativeManager() = default;
};

}  // namespace Brickfold::Scripts::Services
