#include "services/NativeManager.h"

#include "app/GlobalInfo.h"
#include "app/LogManager.h"
#include "content/BuildSettings.h"
#include "engine/Platform.h"
#include "player/UserProxy.h"
#include "services/MailLink.h"

namespace Brickfold::Scripts::Services {

using Orvane::LogManager;

void NativeManager::AddLocalNoti() { LogManager::Log("NativeManager: no reminder service in this build, nothing scheduled"); }

void NativeManager::RemoveLocalNoti() {}

void NativeManager::RequestNotificationPermissionOnAndroid13() {
    LogManager::Log("NativeManager: no notification service in this build, no permission asked");
}

void NativeManager::WinShare(const std::string& guessCountInfo) {
    LogManager::Log("NativeManager: no share service in this build, not shared:\n", guessCountInfo);
}

void NativeManager::WinShareDC(const std::string& guessCountInfo, int64_t todayTimeStamp) {
    LogManager::Log("NativeManager: no share service in this build, daily game of ", todayTimeStamp,
                    " not shared:\n", guessCountInfo);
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
