#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/NotificationService.h"
#include "services/ShareService.h"

namespace Brickfold::Scripts::Services {

// The game's bridge to the device: reminder notifications, the notification
// permission and the share sheet. Shares go through a ShareService (on the
// desktop DesktopShareService: a PNG in the pictures folder and the text on
// the clipboard); a phone installs its share sheet in its place. Reminders
// go through an Engine::NotificationService (on the desktop
// Engine::DesktopNotificationService, popups the running game shows while
// it is away); a phone installs its notification service. The support mail
// goes through the platform's link opener.
//
// While the game is in the background it has 60 reminders pending: one at
// 9:00, 12:00, 17:00 and 20:00 local time on each of the next 15 days,
// none today, each with one of the 20 reminder texts (UI_PUSH_TITLE<n>,
// UI_PUSH_DES<n>), every text three times, in shuffled rounds of twenty.
//
// The share texts end in the links of the build settings (never literals
// in code); the share title is SHARE_TITLE.
class NativeManager : public Orvane::Singleton<NativeManager> {
public:
    static constexpr const char* SHARE_TITLE = "Tessary";
    // The name a shared picture travels under.
    static constexpr const char* SHARE_PICTURE_NAME = "Image.png";
    // The daily puzzle of this date is number 1.
    static constexpr int DAILY_NUMBER_FIRST_YEAR = 2022;

    // The tails of the share texts and the store link, from the build
    // settings.
    static std::string WIN_SHARE_CONTENT();
    static std::string WIN_SHARE_CONTENT_DC();
    static std::string WIN_EVENT_SHARE_CONTENT();
    static std::string SHARE_URL();

    // The whole texts of the four shares.
    static std::string WinShareText(const std::string& guessCountInfo);
    static std::string WinShareDCText(const std::string& guessCountInfo, int64_t todayTimeStamp);
    static std::string WinEventShareText(const std::string& guessCountInfo, const std::string& eventInfo);
    static std::string StatisticShareText(const std::string& statisticsInfo);
    // Calendar days from 2022-01-01 to the local date of the time stamp,
    // plus one; at least 1.
    static int GetDailyNumber(int64_t todayTimeStamp);

    // Replaces the share service (a platform's share sheet, a test's fake).
    void SetShareService(std::unique_ptr<ShareService> service);
    ShareService& GetShareService();

    // Reminders: the days ahead that get them, their hours, and the texts.
    static constexpr int NOTI_DAYS = 15;
    static constexpr int NOTI_HOURS[] = {9, 12, 17, 20};
    static constexpr const char* NOTI_TITLE_KEY = "UI_PUSH_TITLE";
    static constexpr const char* NOTI_DES_KEY = "UI_PUSH_DES";
    static constexpr const char* NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";
    // The first API level that asks for the notification permission.
    static constexpr int PERMISSION_API_LEVEL = 33;

    // Replaces the notification service (a platform's, a test's fake); null
    // goes back to the desktop one.
    void SetNotificationService(std::unique_ptr<Engine::NotificationService> service);
    Engine::NotificationService& GetNotificationService();
    // Called when a tap on a reminder brings the running game back.
    void SetOnLaunchFromNotification(std::function<void()> launched);

    // Whether the player allows notifications; false without a reachable
    // notification service.
    bool AreNotificationsEnabled();
    // Schedules the reminders while the game is away (the pause handler):
    // cancels those pending first, so there are never more than 60.
    void AddLocalNoti();
    // Cancels them when the game comes back (the resume handler), those
    // shown too.
    void RemoveLocalNoti();
    // Asks the player to allow notifications (after a win); only systems
    // from PERMISSION_API_LEVEL on ask, the answer is only logged.
    void RequestNotificationPermissionOnAndroid13();
    // The Android API level; -1 on other systems.
    int GetAndroidAPILevel() const;
    // Whether a tap on a reminder opened the game.
    bool CheckAppLaunchFromNotification();
    // The app icon's badge: there is none to clear.
    void ClearBadgeIconNum() {}

    // The local time that is dayOffset days after the local date of now, at
    // hour:00 (the clock's hour on that day, whatever daylight saving does).
    static int64_t NotiFireTime(int64_t now, int dayOffset, int hour);
    // Shares a finished practice game: guessCountInfo is its emoji grid,
    // texture2D its picture; done runs when the share is over.
    void WinShare(const std::string& guessCountInfo, std::shared_ptr<const Engine::Texture> texture2D,
                  ShareService::Done done = {});
    // The same for a daily game, numbered by its time stamp.
    void WinShareDC(const std::string& guessCountInfo, std::shared_ptr<const Engine::Texture> texture2D,
                    int64_t todayTimsStamp, ShareService::Done done = {});
    // The same for an event level, with the event's caption.
    void WinEventShare(const std::string& guessCountInfo, const std::string& eventInfo,
                       std::shared_ptr<const Engine::Texture> texture2D, ShareService::Done done = {});
    // Shares the practice statistics text (no picture).
    void StatisticShare(const std::string& statisticsInfo, ShareService::Done done = {});

    // Set when a share opens; the resume handler clears it.
    bool IsSharing() const { return mIsSharing; }
    void SetIsSharing(bool sharing) { mIsSharing = sharing; }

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

    void Share(std::string text, std::shared_ptr<const Engine::Texture> picture, const ShareService::Done& done);
    // One reminder at fireTime with the texts of contentID, added to batch.
    static void AddSingleNoti(int64_t fireTime, int contentID,
                              std::vector<Engine::NotificationService::Notification>& batch);
    static Engine::NotificationService::Channel NotificationChannel();

    std::unique_ptr<ShareService> mShareService;
    std::unique_ptr<Engine::NotificationService> mNotificationService;
    std::function<void()> mOnLaunchFromNotification;
    bool mIsSharing = false;
};

}  // namespace Brickfold::Scripts::Services
