#pragma once

// Runs a test in a given time zone (a POSIX TZ string such as "IST-5:30",
// which needs no zone database) and restores the previous zone after.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace TestSupport {

class TimeZoneScope {
public:
    explicit TimeZoneScope(const std::string& zone) {
        if (const char* previous = std::getenv("TZ")) mPrevious = previous;
        Set(zone);
    }
    ~TimeZoneScope() {
        if (mPrevious) {
            ::setenv("TZ", mPrevious->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

    void Set(const std::string& zone) {
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }

private:
    std::optional<std::string> mPrevious;
};

}  // namespace TestSupport
