/*
 * Builds the reminder batches, the share texts and the support mail, and hands each to a platform
 * service. The notification and share services are made on first use, so other methods reach them
 * through the getters, not the members. Reminders run from AddLocalNoti through NotiFireTime and
 * AddSingleNoti into one batch, which is scheduled in a single call once the channel is
 * registered. The share calls compose their text first and then meet in Share. The support mail
 * goes straight to the platform's link opener.
 */
#include "services/NativeManager.h"

#include <algorithm>
#include <ctime>
#include <numeric>
#include <random>

#include "app/ConstDefine.h"
#include "app/GlobalInfo.h"
#include "app/LogManager.h"
#include "app/TimeTool.h"
#include "content/BuildSettings.h"
#include "engine/DesktopNotificationService.h"
#include "engine/Platform.h"
#include "player/UserProxy.h"
#include "services/DesktopShareService.h"
#include "services/MailLink.h"
#include "tables/I18N.h"

namespace Brickfold::Scripts::Services {

using Orvane::LogManager;
using Orvane::TimeTool;

void NativeManager::SetNotificationService(std::unique_ptr<Engine::NotificationService> service) {
    mNotificationService = std::move(service);
    if (mNotificationService == nullptr) return;
    // The hook reads mOnLaunchFromNotification only when a tap arrives, so the launch callback may
    // be set before or after the service and replaced later; while there is none, the tap does
    // nothing here.
    mNotificationService->SetOnOpened([this] {
        if (mOnLaunchFromNotification) mOnLaunchFromNotification();
    });
}

Engine::NotificationService& NativeManager::GetNotificationService() {
    // Goes through the setter instead of assigning the member, so the default service gets the
    // opened hook too. After a null was set, the next call makes a new desktop service.
    if (mNotificationService == nullptr) SetNotificationService(std::make_unique<Engine::DesktopNotificationService>());
    return *mNotificationService;
}

void NativeManager::SetOnLaunchFromNotification(std::function<void()> launched) {
    mOnLaunchFromNotification = std::move(launched);
}

bool NativeManager::AreNotificationsEnabled() { return GetNotificationService().AreNotificationsEnabled(); }

Engine::NotificationService::Channel NativeManager::NotificationChannel() {
    const BuildSettings& settings = BuildSettings::Main();
    return {settings.Get(BuildSettings::NOTIFICATION_CHANNEL_ID), settings.Get(BuildSettings::NOTIFICATION_CHANNEL_NAME),
            settings.Get(BuildSettings::NOTIFICATION_CHANNEL_DESCRIPTION)};
}

int64_t NativeManager::NotiFireTime(int64_t now, int dayOffset, int hour) {
    const TimeTool::DateTime today = TimeTool::UnixTimeStampToDateTime(now);
    std::tm local{};
    local.tm_year = today.Year - 1900;
    local.tm_mon = today.Month - 1;
    // The day may run past the end of the month, since mktime carries it over: from 25 January
    // with dayOffset 10 the day is 35, which becomes 4 February.
    local.tm_mday = today.Day + dayOffset;
    local.tm_hour = hour;
    local.tm_isdst = -1;  // the zone decides for that day
    return static_cast<int64_t>(std::mktime(&local));
}

void NativeManager::AddSingleNoti(int64_t fireTime, int contentID,
                                  std::vector<Engine::NotificationService::Notification>& batch) {
    // contentID ends both text keys, so 7 gives UI_PUSH_TITLE7 and UI_PUSH_DES7. The texts are
    // looked up now, at scheduling, not when the reminder fires.
    const std::string number = std::to_string(contentID);
    batch.push_back({fireTime, Orvane::I18N::T(NOTI_TITLE_KEY + number), Orvane::I18N::T(NOTI_DES_KEY + number)});
}

void NativeManager::AddLocalNoti() {
    RemoveLocalNoti();
    Engine::NotificationService& service = GetNotificationService();
    const Engine::NotificationService::Channel channel = NotificationChannel();
    service.RegisterChannel(channel);

    std::vector<int> contents(ConstDefine::LOCAL_NOTI_CONTENT_COUNT);
    std::iota(contents.begin(), contents.end(), 1);
    std::mt19937 random(std::random_device{}());
    size_t next = contents.size();
    // Read once, so that every fire time counts from the same date even if midnight passes during
    // the loop.
    const int64_t now = TimeTool::GetCurTimeStamp();
    std::vector<Engine::NotificationService::Notification> batch;
    for (int day = 1; day <= NOTI_DAYS; ++day) {
        for (int hour : NOTI_HOURS) {
            // True on the first pass as well, because next starts at the end, so the list is
            // shuffled before it is read. With 20 texts, the 15 days of 4 hours use it up three
            // times; the last text of one round can still equal the first of the next.
            if (next == contents.size()) {
                std::shuffle(contents.begin(), contents.end(), random);
                next = 0;
            }
            AddSingleNoti(NotiFireTime(now, day, hour), contents[next++], batch);
        }
    }
    service.Schedule(batch, channel.id);
    LogManager::Log("NativeManager: ", batch.size(), " reminders scheduled");
}

void NativeManager::RemoveLocalNoti() { GetNotificationService().CancelAll(); }

int NativeManager::GetAndroidAPILevel() const { return Engine::Platform::Current().GetAndroidApiLevel(); }

void NativeManager::RequestNotificationPermissionOnAndroid13() {
    // Older systems grant notifications without asking.
    if (GetAndroidAPILevel() < PERMISSION_API_LEVEL) return;
    GetNotificationService().RequestPermission([](bool granted) {
        LogManager::Log(NOTIFICATION_PERMISSION, granted ? " has been granted..." : " has denied...");
    });
}

bool NativeManager::CheckAppLaunchFromNotification() {
    return GetNotificationService().WasOpenedFromNotification();
}

namespace {

constexpr const char* PLAY_IT_HERE = "Play it here!\n";
constexpr const char* HASH_TAGS = "\n#Tessary #Zephyx\n";

std::string Link(const char* key) { return Brickfold::BuildSettings::Main().Get(key); }

}  // namespace

std::string NativeManager::WIN_SHARE_CONTENT() {
    return PLAY_IT_HERE + Link(BuildSettings::SHARE_LINK_PRACTICE) + HASH_TAGS;
}

std::string NativeManager::WIN_SHARE_CONTENT_DC() {
    return PLAY_IT_HERE + Link(BuildSettings::SHARE_LINK_DAILY) + HASH_TAGS;
}

std::string NativeManager::WIN_EVENT_SHARE_CONTENT() {
    return PLAY_IT_HERE + Link(BuildSettings::SHARE_LINK_EVENT) + HASH_TAGS;
}

std::string NativeManager::SHARE_URL() { return Link(BuildSettings::STORE_LINK); }

std::string NativeManager::WinShareText(const std::string& guessCountInfo) {
    // No line break is added after guessCountInfo, so the grid has to end with its own for the
    // link text to start on a new line.
    return "Daily Tessary \n" + guessCountInfo + WIN_SHARE_CONTENT();
}

std::string NativeManager::WinShareDCText(const std::string& guessCountInfo, int64_t todayTimeStamp) {
    return "Daily Tessary #" + std::to_string(GetDailyNumber(todayTimeStamp)) + " \n" + guessCountInfo +
           WIN_SHARE_CONTENT_DC();
}

std::string NativeManager::WinEventShareText(const std::string& guessCountInfo, const std::string& eventInfo) {
    return "Daily Tessary Event\n" + eventInfo + "\n" + guessCountInfo + WIN_EVENT_SHARE_CONTENT();
}

std::string NativeManager::StatisticShareText(const std::string& statisticsInfo) {
    return statisticsInfo + "\nJoin me:\n" + SHARE_URL() + HASH_TAGS;
}

int NativeManager::GetDailyNumber(int64_t todayTimeStamp) {
    const TimeTool::DateTime day = TimeTool::StampToDateTime(todayTimeStamp);
    const int interval = TimeTool::GetDateInterval(TimeTool::Date(DAILY_NUMBER_FIRST_YEAR, 1, 1),
                                                   TimeTool::Date(day.Year, day.Month, day.Day));
    // The interval is 0 on 1 January 2022, hence the plus one: 1 February 2022 is 31 days on and
    // gets number 32. An earlier date gives a negative interval, which the max lifts to 1.
    return std::max(interval + 1, 1);
}

void NativeManager::SetShareService(std::unique_ptr<ShareService> service) { mShareService = std::move(service); }

ShareService& NativeManager::GetShareService() {
    // Also taken after SetShareService was given null, which therefore brings the desktop service
    // back.
    if (mShareService == nullptr)
        mShareService = std::make_unique<DesktopShareService>(DesktopShareService::PlatformClipboard());
    return *mShareService;
}

void NativeManager::WinShare(const std::string& guessCountInfo, std::shared_ptr<const Engine::Texture> texture2D,
                             ShareService::Done done) {
    Share(WinShareText(guessCountInfo), std::move(texture2D), done);
}

void NativeManager::WinShareDC(const std::string& guessCountInfo, std::shared_ptr<const Engine::Texture> texture2D,
                               int64_t todayTimsStamp, ShareService::Done done) {
    Share(WinShareDCText(guessCountInfo, todayTimsStamp), std::move(texture2D), done);
}

void NativeManager::WinEventShare(const std::string& guessCountInfo, const std::string& eventInfo,
                                  std::shared_ptr<const Engine::Texture> texture2D, ShareService::Done done) {
    Share(WinEventShareText(guessCountInfo, eventInfo), std::move(texture2D), done);
}

void NativeManager::StatisticShare(const std::string& statisticsInfo, ShareService::Done done) {
    Share(StatisticShareText(statisticsInfo), nullptr, done);
}

void NativeManager::Share(std::string text, std::shared_ptr<const Engine::Texture> picture,
                          const ShareService::Done& done) {
    // Set before the service runs, because the desktop service calls done at once and done would
    // otherwise find the flag unset. The end of the share does not clear it here.
    mIsSharing = true;
    // The request lives only until this method returns, so a service that finishes later has to
    // keep its own copy of what it needs, done included.
    ShareService::Request request{SHARE_TITLE, std::move(text), std::move(picture), SHARE_PICTURE_NAME};
    GetShareService().Share(request, done);
}

std::string NativeManager::SupportMailBody(const std::string& platformName, const std::string& userId) {
    return "platform:" + platformName + " ver:" + GlobalInfo::versionName + " userid:" + userId +
           "\n I need some help. My question is: ";
}

bool NativeManager::SendEmail() {
    const std::string address = BuildSettings::Main().Get(BuildSettings::SUPPORT_EMAIL);
    if (address.empty()) {
        LogManager::LogWarning("NativeManager: the support mail was not opened: the build has no support address");
        return false;
    }
    const Proxies::UserProxy* proxy = GetUserProxy();
    Engine::Platform& platform = Engine::Platform::Current();
    // Without a player record the mail still opens, with nothing after "userid:".
    const std::string body = SupportMailBody(platform.GetPlatformName(), proxy != nullptr ? proxy->GetUserId() : "");
    std::string error;
    if (platform.OpenURL(MailLink::Build(address, SUPPORT_MAIL_SUBJECT, body), &error)) return true;
    LogManager::LogWarning("NativeManager: the support mail was not opened: ", error);
    return false;
}

}  // namespace Brickfold::Scripts::Services
