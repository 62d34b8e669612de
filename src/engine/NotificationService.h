#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// A platform's local notifications: messages the system shows at a given
// time while the game is in the background, which the player can tap to
// come back to it. A phone hands them to its notification service; the
// desktop shows them itself while the window is away (see
// DesktopNotificationService). Main thread only; every callback runs on it.
class NotificationService {
public:
    struct Notification {
        int64_t fireTime = 0;  // Unix seconds
        std::string title;
        std::string text;
    };
    // The category a phone lets the player switch on and off.
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    virtual ~NotificationService() = default;

    // Whether the app may post notifications now (the player's system
    // switch, a reachable notification service).
    virtual bool AreNotificationsEnabled() = 0;
    // Asks the player for the permission; answered with the decision.
    virtual void RequestPermission(std::function<void(bool granted)> answered) = 0;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // Adds notifications to those pending, none shown while the game is in
    // the foreground.
    virtual void Schedule(const std::vector<Notification>& notifications, const std::string& channelId) = 0;
    // Drops every pending notification and takes down those shown.
    virtual void CancelAll() = 0;

    // Whether the game was last opened (launched or brought back) by a tap
    // on one of its notifications.
    virtual bool WasOpenedFromNotification() const = 0;
    // Called each time a tap on a notification brings the game back.
    virtual void SetOnOpened(std::function<void()> opened) = 0;
};

}  // namespace Engine
