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

    // The subject of the support mail.
    static constexpr const char* SUPPORT_MAIL_SUBJECT = "Tessary Support!";
    // Opens the support mail to the build's support address through the
    // platform's link opener, with the platform, the version and the
    // player's id in its body. False when the build has no support address
    // or no program opens mail links; the caller tells the player.
    bool SendEmail();
    // The support mail's text: "platform:<name> ver:<version> userid:<id>"
    // and the opening of the player's question.
    static std::string SupportMailBody(const std::string& platformName, const std::string& userId);

private:
    friend class Orvane::Singleton<NativeManager>;
    NativeManager() = default;
};

}  // namespace Brickfold::Scripts::Services
