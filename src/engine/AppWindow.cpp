/*
 * Lets environment variables switch on the window's measurement options; a flag already set in the
 * options stays on.
 */
#include "engine/AppWindow.h"

#include <cstdlib>

namespace Engine {
namespace {

// Only the first character counts: "0" and "01" are off, "2" and "no" are on.
bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' && *value != '0';
}

}  // namespace

void AppWindowOptions::ReadEnvironment() {
    reportFrames = reportFrames || EnvironmentFlag("TESSARY_FRAME_REPORT");
    if (const char* report = std::getenv("TESSARY_FRAME_REPORT")) reportEachFrame = reportEachFrame || std::atoi(report) >= 2;
    exitAfterFirstFrame = exitAfterFirstFrame || EnvironmentFlag("TESSARY_EXIT_AFTER_FIRST_FRAME");
    if (const char* typing = std::getenv("TESSARY_SYNTHETIC_TYPING")) syntheticKeysPerSecond = std::atof(typing);
}

}  // namespace Engine
