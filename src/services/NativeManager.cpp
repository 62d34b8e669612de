#include "services/NativeManager.h"

#include <algorithm>

#include "app/GlobalInfo.h"
#include "app/LogManager.h"
#include "app/TimeTool.h"
#include "content/BuildSettings.h"
#include "engine/Platform.h"
#include "player/UserProxy.h"
#include "services/DesktopShareService.h"
#include "services/MailLink.h"

namespace Brickfold::Scripts::Services {

using Orvane::LogManager;
using Orvane::TimeTool;

void NativeManager::AddLocalNoti() { LogManager::Log("NativeManager: no reminder service in this build, nothing scheduled"); }

void NativeManager::RemoveLocalNoti() {}

void NativeManager::RequestNotificationPermissionOnAndroid13() {
    LogManager::Log("NativeManager: no notification service in this build, no permission asked");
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
    return std::max(interval + 1, 1);
}

void NativeManager::SetShareService(std::unique_ptr<ShareService> service) { mShareService = std::move(service); }

ShareService& NativeManager::GetShareService() {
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
    mIsSharing = true;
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
    const std::string body = SupportMailBody(platform.GetPlatformName(), proxy != nullptr ? proxy->GetUserId() : "");
    std::string error;
    if (platform.OpenURL(MailLink::Build(address, SUPPORT_MAIL_SUBJECT, body), &error)) return true;
    LogManager::LogWarning("NativeManager: the support mail was not opened: ", error);
    return false;
}

}  // namespace Brickfold::Scripts::Services
