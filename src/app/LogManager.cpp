#include "app/LogManager.h"

namespace Orvane {

void LogManager::LogCommonEvent(std::string_view, std::string_view, int) {}

void LogManager::LogAllPlatformEvent(std::string_view, std::string_view, int) {}

}  // namespace Orvane
