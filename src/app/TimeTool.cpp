#include "app/TimeTool.h"

#include <algorithm>
#include <ctime>

#include "app/LogManager.h"
#include "engine/CalendarTime.h"
#include "engine/Clock.h"

namespace Orvane {
namespace {

constexpr int64_t SEC_PER_HOUR = 3600;
constexpr int64_t MS_PER_HOUR = 3600000;
constexpr int64_t MS_PER_MINUTE = 60000;
constexpr int64_t MS_PER_SECOND = 1000;

constexpr int64_t LIGHT_MODE_REG_AFTER = 1636380000;  // 2021-11-08 14:00:00 UTC
constexpr int64_t CHRIS_START = 1640016000;           // 2021-12-20 16:00:00 UTC
constexpr int64_t CHRIS_END = 1640620800;             // 2021-12-27 16:00:00 UTC
constexpr int64_t CHRIS_WINDOW = 604801;              // seven days, both ends included

int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int64_t CeilDiv(int64_t value, int64_t divisor) { return -FloorDiv(-value, divisor); }

std::tm LocalTm(int64_t stamp) {
    const std::time_t time = static_cast<std::time_t>(stamp);
    std::tm local{};
    if (!Engine::CalendarTime::Local(time, local)) {
        // Far outside any calendar year an int can hold: read as the epoch.
        const std::time_t epoch = 0;
        Engine::CalendarTime::Utc(epoch, local);
    }
    return local;
}

std::tm UtcTm(int64_t stamp) {
    const std::time_t time = static_cast<std::time_t>(stamp);
    std::tm utc{};
    if (!Engine::CalendarTime::Utc(time, utc)) {
        const std::time_t epoch = 0;
        Engine::CalendarTime::Utc(epoch, utc);
    }
    return utc;
}

// The local date and time of an instant, counted in seconds as if it were
// UTC. Differences of these are wall-clock differences: across a daylight
// saving change two local midnights stay a whole number of days apart.
int64_t WallSeconds(int64_t stamp) {
    std::tm local = LocalTm(stamp);
    return static_cast<int64_t>(Engine::CalendarTime::FromUtc(local));
}

TimeTool::DateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::tm DateTm(int32_t year, int32_t month, int32_t day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    return tm;
}

// Seconds between local(ts1) and local(ts2) on the wall clock.
int64_t WallDifference(int64_t ts1, int64_t ts2) { return WallSeconds(ts2) - WallSeconds(ts1); }

// The wall-clock seconds from now to the local midnight after the day of
// the given instant.
int64_t SecondsToDayEnd(int64_t dayStamp) {
    const int64_t dayEnd = (FloorDiv(WallSeconds(dayStamp), TimeTool::SEC_PER_DAY) + 1) * TimeTool::SEC_PER_DAY;
    return dayEnd - WallSeconds(TimeTool::GetCurTimeStamp());
}

// "D2"-style digits: at least width digits after an optional minus sign.
std::string Digits(int64_t value, size_t width) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// The parts of a duration as a time span splits it, each truncated toward zero.
struct Span {
    int64_t days;
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
};

Span SplitMs(int64_t ms) {
    return {ms / TimeTool::MS_PER_DAY, (ms / MS_PER_HOUR) % 24, (ms / MS_PER_MINUTE) % 60,
            (ms / MS_PER_SECOND) % 60};
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int32_t ParseDigits(std::string_view text) {
    int32_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

// ---- Date

bool TimeTool::Date::Equals(const Date& other) const {
    return Year == other.Year && Month == other.Month && Day == other.Day;
}

bool TimeTool::Date::Equals(const std::shared_ptr<const Date>& other) const {
    if (other == nullptr) return false;
    if (other.get() == this) return true;
    return Equals(*other);
}

int32_t TimeTool::Date::GetHashCode() const {
    // Unsigned arithmetic wraps the way the 32-bit hash is defined to.
    uint32_t hash = static_cast<uint32_t>(Year);
    hash = (hash * 397u) ^ static_cast<uint32_t>(Month);
    hash = (hash * 397u) ^ static_cast<uint32_t>(Day);
    return static_cast<int32_t>(hash);
}

std::string TimeTool::Date::ToString() const {
    return std::to_string(Year) + "-" + std::to_string(Month) + "-" + std::to_string(Day);
}

bool TimeTool::Date::Equal(const std::shared_ptr<const Date>& a, const std::shared_ptr<const Date>& b) {
    return a != nullptr && b != nullptr && a->Equals(*b);
}

bool TimeTool::Date::NotEqual(const std::shared_ptr<const Date>& a, const std::shared_ptr<const Date>& b) {
    return !Equal(a, b);
}

std::string TimeTool::Date::ToString(const std::shared_ptr<const Date>& date) {
    return date != nullptr ? date->ToString() : std::string();
}

bool operator>(const TimeTool::Date& a, const TimeTool::Date& b) {
    if (a.Year != b.Year) return a.Year > b.Year;
    if (a.Month != b.Month) return a.Month > b.Month;
    return a.Day > b.Day;
}

// ---- Clock and calendar

int64_t TimeTool::GetCurTimeStamp() { return Engine::Clock::NowUnixSeconds(); }

TimeTool::DateTime TimeTool::UnixTimeStampToDateTime(int64_t unixTimeStamp) {
    return FromTm(LocalTm(unixTimeStamp));
}

std::shared_ptr<TimeTool::Date> TimeTool::GetDate() {
    const DateTime now = UnixTimeStampToDateTime(GetCurTimeStamp());
    return std::make_shared<Date>(now.Year, now.Month, now.Day);
}

int64_t TimeTool::DateTimeToTimeStamp(int32_t year, int32_t month, int32_t day) {
    std::tm midnight = DateTm(year, month, day);
    // Let the zone decide whether daylight saving time is in force that
    // day; a zeroed flag would read summer dates as standard time.
    midnight.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&midnight));
}

int64_t TimeTool::DateTimeToTimeStamp(const Date& date) { return DateTimeToTimeStamp(date.Year, date.Month, date.Day); }

int32_t TimeTool::ComputeDiffDaysFromTimeStamp(int64_t ts1, int64_t ts2) {
    return static_cast<int32_t>(CeilDiv(WallDifference(ts1, ts2), SEC_PER_DAY));
}

int32_t TimeTool::ComputeDiffHoursFromTimeStamp(int64_t ts1, int64_t ts2) {
    return static_cast<int32_t>(CeilDiv(WallDifference(ts1, ts2), SEC_PER_HOUR));
}

int64_t TimeTool::ComputeDiffSecsFromTimeStamp(int64_t ts1, int64_t ts2) { return WallDifference(ts1, ts2); }

int32_t TimeTool::GetDateInterval(const Date& date1, const Date& date2) {
    // Counted on the UTC calendar, which has no daylight saving time: in a
    // zone whose clocks skip midnight the local start of that day is 01:00,
    // and a count through local time stamps would round it up a day too far.
    std::tm first = DateTm(date1.Year, date1.Month, date1.Day);
    std::tm second = DateTm(date2.Year, date2.Month, date2.Day);
    const int64_t seconds = static_cast<int64_t>(Engine::CalendarTime::FromUtc(second)) -
                            static_cast<int64_t>(Engine::CalendarTime::FromUtc(first));
    return static_cast<int32_t>(seconds / SEC_PER_DAY);
}

int32_t TimeTool::GetTimeZoneInteger() {
    const int64_t now = GetCurTimeStamp();
    return static_cast<int32_t>((WallSeconds(now) - now) / SEC_PER_HOUR);
}

bool TimeTool::SpanADay(int64_t preTimeStamp, int64_t backTimeStamp) {
    const int64_t offset = static_cast<int64_t>(GetTimeZoneInteger()) * SEC_PER_HOUR;
    const int64_t timeOfDay = (preTimeStamp + offset) % SEC_PER_DAY;  // keeps the sign of the stamp
    const int64_t dayStart = preTimeStamp - timeOfDay;
    return backTimeStamp - dayStart > SEC_PER_DAY;
}

bool TimeTool::IsOutEventEnd(int64_t endTime) { return endTime < GetCurTimeStamp(); }

// ---- Countdown texts

std::string TimeTool::FormatMS2HMS(int64_t time) {
    const Span span = SplitMs(time);
    return Digits(span.hours, 2) + ":" + Digits(span.minutes, 2) + ":" + Digits(span.seconds, 2);
}

std::string TimeTool::FormatMS2DHMS(int64_t time) {
    if (time <= MS_PER_DAY - 1) return FormatMS2HMS(time);
    const Span span = SplitMs(time);
    return Digits(span.days, 1) + "d " + FormatMS2HMS(time);
}

std::string TimeTool::FormatMS2MS(int64_t time) {
    const Span span = SplitMs(time);
    return Digits(span.minutes, 2) + ":" + Digits(span.seconds, 2);
}

std::string TimeTool::FormatDH(int64_t time) {
    const Span span = SplitMs(time);
    return Digits(span.days, 1) + "d " + Digits(span.hours, 2) + "h";
}

std::string TimeTool::GetTimerFromTodayEnd() {
    const auto seconds = static_cast<int32_t>(SecondsToDayEnd(GetCurTimeStamp()));
    return FormatMS2HMS(static_cast<int64_t>(seconds) * MS_PER_SECOND);
}

std::string TimeTool::GetTimerFromTargetDayEnd(int64_t targetDayTimeStamp) {
    const auto seconds = static_cast<int32_t>(SecondsToDayEnd(targetDayTimeStamp));
    // The milliseconds are a 32-bit product, wrapping beyond about 24 days.
    const auto ms = static_cast<int32_t>(static_cast<uint32_t>(seconds) * 1000u);
    return FormatMS2DHMS(ms);
}

std::string TimeTool::GetTimerFromEventEnd(int64_t eventEndTime) {
    // The clamp runs in single precision, as the countdown always has.
    const float left = std::max(0.0f, static_cast<float>(eventEndTime - GetCurTimeStamp()));
    const auto seconds = static_cast<int64_t>(left);
    return seconds <= SEC_PER_DAY ? FormatMS2HMS(seconds * MS_PER_SECOND) : FormatDH(seconds * MS_PER_SECOND);
}

// ---- Further calendar operations

TimeTool::DateTime TimeTool::StampToDateTime(int64_t timeStamp) {
    return FromTm(UtcTm(WallSeconds(0) + timeStamp));
}

bool TimeTool::IsSameDay(int64_t timeStamp) {
    return StampToDateTime(timeStamp).SameDate(UnixTimeStampToDateTime(GetCurTimeStamp()));
}

int32_t TimeTool::GetYear() { return UnixTimeStampToDateTime(GetCurTimeStamp()).Year; }

int32_t TimeTool::GetMonth() { return UnixTimeStampToDateTime(GetCurTimeStamp()).Month; }

int32_t TimeTool::GetDay() { return UnixTimeStampToDateTime(GetCurTimeStamp()).Day; }

int32_t TimeTool::GetDays(int32_t year, int32_t month) {
    static constexpr int32_t DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

int32_t TimeTool::GetWeekDay(int32_t year, int32_t month, int32_t day) {
    std::tm date = DateTm(year, month, day);
    Engine::CalendarTime::FromUtc(date);  // fills in the day of the week
    return date.tm_wday;
}

std::shared_ptr<TimeTool::Date> TimeTool::ParseString(std::string_view dateStr) {
    if (dateStr.size() < 8 || !AllDigits(dateStr.substr(0, 8))) {
        LogManager::LogError("Date ParseString String Error!");
        return nullptr;
    }
    return std::make_shared<Date>(ParseDigits(dateStr.substr(0, 4)), ParseDigits(dateStr.substr(4, 2)),
                                  ParseDigits(dateStr.substr(6, 2)));
}

bool TimeTool::IsNewUser() { return true; }

bool TimeTool::IsLightModeUser(std::optional<int64_t> regTimeStamp) {
    return regTimeStamp.has_value() && *regTimeStamp > LIGHT_MODE_REG_AFTER;
}

bool TimeTool::IsInChris() {
    const int64_t sinceStart = GetCurTimeStamp() - CHRIS_START;
    return sinceStart >= 0 && sinceStart < CHRIS_WINDOW;
}

bool TimeTool::IsOutChris() { return GetCurTimeStamp() > CHRIS_END; }

int64_t TimeTool::SecsToChrisEnd() { return CHRIS_END - GetCurTimeStamp(); }

std::string TimeTool::GetTimerFromChrisEnd() {
    const int64_t seconds = SecsToChrisEnd();
    return seconds < SEC_PER_DAY + 1 ? FormatMS2HMS(seconds * MS_PER_SECOND) : FormatDH(seconds * MS_PER_SECOND);
}

}  // namespace Orvane
