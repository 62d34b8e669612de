#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DesktopNotifier.h"
#include "engine/NotificationService.h"
#include "engine/Scheduler.h"

namespace Engine {

// Local notifications on a desktop, which keeps no schedule for an app: the
// running game keeps it in a file of the save store (so a restart knows
// what is pending and which popups are up) and shows each notification as a
// popup of the DesktopNotifier when it falls due while the app is paused
// (the window minimised or in the background). One due while the app is in
// the foreground is dropped, as a phone drops it; when several fell due at
// once (the machine slept) only the latest is shown.
//
// A click on a popup raises the window, counts as opening the game from a
// notification and calls the opened callback. The player may always post
// notifications here: they are enabled whenever the notifier is available.
//
// While anything is pending or shown the service looks every POLL_SECONDS
// of game time; otherwise it schedules nothing.
class DesktopNotificationService : public NotificationService {
public:
    static constexpr std::string_view FILE = "/ReminderSchedule";
    static constexpr double POLL_SECONDS = 0.5;

    explicit DesktopNotificationService(DesktopNotifier& notifier = DesktopNotifier::Current());
    ~DesktopNotificationService() override;
    DesktopNotificationService(const DesktopNotificationService&) = delete;
    DesktopNotificationService& operator=(const DesktopNotificationService&) = delete;

    bool AreNotificationsEnabled() override;
    void RequestPermission(std::function<void(bool granted)> answered) override;
    void RegisterChannel(const Channel& channel) override;
    void Schedule(const std::vector<Notification>& notifications, const std::string& channelId) override;
    void CancelAll() override;
    bool WasOpenedFromNotification() const override { return mOpened; }
    void SetOnOpened(std::function<void()> opened) override { mOnOpened = std::move(opened); }

    // What is waiting, earliest first, and the popups up now.
    const std::vector<Notification>& GetPending();
    const std::vector<uint32_t>& GetShown();

    // One look: clicks first, then what has fallen due. The poll timer
    // calls it; tests may too.
    void Poll();

private:
    void Load();
    void Save() const;
    void ArmPoll();
    void TakeClicks();
    void ShowDue();

    DesktopNotifier& mNotifier;
    bool mLoaded = false;
    std::vector<Notification> mPending;
    std::vector<uint32_t> mShown;
    bool mOpened = false;
    std::function<void()> mOnOpened;
    TimerHandle mPollTimer;
};

}  // namespace Engine
