#pragma once

#include <functional>
#include <string_view>

#include "engine/OrvaneLog.h"

namespace Orvane {

// The game's entry for debug lines: the pieces are handed to OrvaneLog,
// which joins them with no separator and writes nothing while it is off.
class LogManager {
public:
    template <typename... Pieces>
    static void Log(const Pieces&... pieces) { OrvaneLog::Log(pieces...); }

    template <typename... Pieces>
    static void LogWarning(const Pieces&... pieces) { OrvaneLog::LogWarning(pieces...); }

    template <typename... Pieces>
    static void LogError(const Pieces&... pieces) { OrvaneLog::LogError(pieces...); }

    // Kept for the callers that report these; the events go nowhere.
    static void LogCommonEvent(std::string_view name, std::string_view paramKey, int paramValue);
    static void LogAllPlatformEvent(std::string_view name, std::string_view paramKey, int paramValue);

    // Starts the outside analytics services, once the start-up's resources
    // are ready: runs what SetLogSDKStarter gave (the services' wrappers sit
    // above this layer), or nothing.
    static void Init3rdLogSDK();
    static void SetLogSDKStarter(std::function<void()> starter);

private:
    static std::function<void()>& LogSDKStarter();
};

}  // namespace Orvane
