#pragma once

#include <filesystem>

namespace Brickfold::Scripts::Services {

// The desktop's stand-ins for the analytics services: each service wrapper
// gets a service that writes its events to the one analytics file
// (Engine::AnalyticsLogFile), or, when the build settings switch the file
// off (ANALYTICS_FILE "off"), one that writes nothing.
class DesktopAnalytics {
public:
    DesktopAnalytics() = delete;

    // Installs the desktop services in the three wrappers, writing to path
    // (by default the user's state folder).
    static void Install(const std::filesystem::path& path = DefaultPath());
    static std::filesystem::path DefaultPath();
    // False when the build settings switch the file off.
    static bool IsFileEnabled();
};

}  // namespace Brickfold::Scripts::Services
