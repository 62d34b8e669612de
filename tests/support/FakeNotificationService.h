#pragma once

// A notification service that keeps what the game schedules and cancels, for
// tests of the callers: enabled or not, granting or refusing the permission,
// and a tap on a notification on demand.

#include <functional>
#include <string>
#include <vector>

#include "engine/NotificationService.h"

namespace TestSupport {

class FakeNotificationService : public Engine::NotificationService {
public:
    bool AreNotificationsEnabled() override { return enabled; }
    void RequestPermission(std::function<void(bool granted)> answered) override {
        ++permissionRequests;
        answered(grants);
    }
    void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
    void Schedule(const std::vector<Notification>& notifications, const std::string& channelId) override {
        pending.insert(pending.end(), notifications.begin(), notifications.end());
        scheduledOn.push_back(channelId);
    }
    void CancelAll() override {
        pending.clear();
        ++cancels;
    }
    bool WasOpenedFromNotification() const override { return opened; }
    void SetOnOpened(std::function<void()> callback) override { onOpened = std::move(callback); }

    // The player taps a notification.
    void Tap() {
        opened = true;
        if (onOpened) onOpened();
    }

    bool enabled = true;
    bool grants = true;
    bool opened = false;
    int permissionRequests = 0;
    int cancels = 0;
    std::vector<Notification> pending;
    std::vector<Channel> channels;
    std::vector<std::string> scheduledOn;
    std::function<void()> onOpened;
};

}  // namespace TestSupport
