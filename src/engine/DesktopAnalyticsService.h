#pragma once

#include <memory>
#include <string>

#include "engine/AnalyticsLogFile.h"
#include "engine/AnalyticsService.h"

namespace Engine {

// An analytics service of the desktop: it is ready at once and writes each
// event as a line of the shared analytics log, marked with the name of the
// service it stands in for. With no log (analytics switched off in the
// build) it takes events and writes nothing.
class DesktopAnalyticsService : public AnalyticsService {
public:
    DesktopAnalyticsService(std::string serviceName, std::shared_ptr<AnalyticsLogFile> log);

    void Start(const AnalyticsSetup& setup, Started started) override;
    void LogEvent(const AnalyticsEvent& event) override;

private:
    std::string mServiceName;
    std::shared_ptr<AnalyticsLogFile> mLog;
};

}  // namespace Engine
