/*
 * Wraps the platform's own conversions, which differ in argument order and in how they report
 * failure: the Windows forms return 0 on success, the POSIX ones a null pointer on failure.
 */
#include "engine/CalendarTime.h"

namespace Engine {

bool CalendarTime::Local(std::time_t time, std::tm& out) {
#ifdef _WIN32
    return localtime_s(&out, &time) == 0;
#else
    return localtime_r(&time, &out) != nullptr;
#endif
}

bool CalendarTime::Utc(std::time_t time, std::tm& out) {
#ifdef _WIN32
    return gmtime_s(&out, &time) == 0;
#else
    return gmtime_r(&time, &out) != nullptr;
#endif
}

std::time_t CalendarTime::FromUtc(std::tm& calendar) {
#ifdef _WIN32
    return _mkgmtime(&calendar);
#else
    return timegm(&calendar);
#endif
}

}  // namespace Engine
