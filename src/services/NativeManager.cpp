#include "services/NativeManager.h"

#include "app/LogManager.h"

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

}  // namespace Brickfold::Scripts::Services
