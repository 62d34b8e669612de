#pragma once

#include <ctime>

namespace Engine {

// Conversions between an instant and a calendar date and time, local or
// UTC, the C library's thread-safe forms under one name on every system
// (POSIX has localtime_r and timegm, Windows' runtime localtime_s and
// _mkgmtime). mktime is the same everywhere and is used as it is.
class CalendarTime {
public:
    // The local calendar time of an instant; false when the system cannot
    // tell it (far outside any year an int holds, or before 1970 on
    // Windows).
    static bool Local(std::time_t time, std::tm& out);
    static bool Utc(std::time_t time, std::tm& out);
    // The instant of a calendar time read as UTC; fields out of range roll
    // over (April 31 is May 1) and are written back normalised.
    static std::time_t FromUtc(std::tm& calendar);
};

}  // namespace Engine
