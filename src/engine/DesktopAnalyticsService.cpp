/*
 * Start ignores its setup and calls back before it returns, so a caller must be ready for the
 * answer inside the call. LogEvent goes straight to the log and does not depend on Start.
 */
#include "engine/DesktopAnalyticsService.h"

#include <utility>

namespace Engine {

DesktopAnalyticsService::DesktopAnalyticsService(std::string serviceName, std::shared_ptr<AnalyticsLogFile> log)
    : mServiceName(std::move(serviceName)), mLog(std::move(log)) {}

void DesktopAnalyticsService::Start(const AnalyticsSetup&, Started started) {
    if (started) started(true);
}

void DesktopAnalyticsService::LogEvent(const AnalyticsEvent& event) {
    if (mLog) mLog->Write(mServiceName, event);
}

}  // namespace Engine
