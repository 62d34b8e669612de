/*
 * Keeps one analytics start callback that Init3rdLogSDK runs at each call; the event methods
 * discard what they are given.
 */
#include "app/LogManager.h"

#include <utility>

namespace Orvane {

void LogManager::LogCommonEvent(std::string_view, std::string_view, int) {}

void LogManager::LogAllPlatformEvent(std::string_view, std::string_view, int) {}

std::function<void()>& LogManager::LogSDKStarter() {
    // Built on first use, so static initialisation order does not matter.
    static std::function<void()> starter;
    return starter;
}

void LogManager::SetLogSDKStarter(std::function<void()> starter) { LogSDKStarter() = std::move(starter); }

void LogManager::Init3rdLogSDK() {
    if (LogSDKStarter()) LogSDKStarter()();
}

}  // namespace Orvane
