#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// One meaning of now, today, the same day and time left for the whole game.
// Time stamps are whole seconds since 1970-01-01 00:00:00 UTC; now comes
// from Engine::Clock, and "local" is the calendar of the process time zone
// (TZ), daylight saving time included.
class TimeTool {
public:
    static constexpr int64_t MS_PER_DAY = 86400000;
    static constexpr int64_t SEC_PER_DAY = 86400;
    // The time stamps the calendar arithmetic accepts: the years 1 to 9999
    // (UTC). A stamp read from outside is clamped into them first.
    static constexpr int64_t EARLIEST_TIME_STAMP = -62135596800;
    static constexpr int64_t LATEST_TIME_STAMP = 253402300799;

    // A date of the local calendar. Where a date may be absent it is held as
    // std::shared_ptr<Date> (null = no date); the static helpers give the
    // comparisons and the text for that form.
    class Date {
    public:
        int32_t Year = 0;
        int32_t Month = 0;  // 1 to 12
        int32_t Day = 0;    // 1 to 31

        Date() = default;
        Date(int32_t year, int32_t month, int32_t day) : Year(year), Month(month), Day(day) {}

        bool Equals(const Date& other) const;
        // False for null, true for this very object, else field equality.
        bool Equals(const std::shared_ptr<const Date>& other) const;
        int32_t GetHashCode() const;

        // "2022-1-5": unpadded, because the text is stored and reported as is.
        std::string ToString() const;

        // The nullable comparison: false when either side is null, so two
        // nulls are not equal; NotEqual is its exact negation.
        static bool Equal(const std::shared_ptr<const Date>& a, const std::shared_ptr<const Date>& b);
        static bool NotEqual(const std::shared_ptr<const Date>& a, const std::shared_ptr<const Date>& b);
        // The text of a date that may be absent: empty for null.
        static std::string ToString(const std::shared_ptr<const Date>& date);

        friend bool operator==(const Date& a, const Date& b) { return a.Equals(b); }
        friend bool operator!=(const Date& a, const Date& b) { return !a.Equals(b); }
        // Year, then month, then day: the first that differs decides.
        friend bool operator>(const Date& a, const Date& b);
        friend bool operator<(const Date& a, const Date& b) { return !(a > b) && !(a == b); }
    };

    // A local date and time to the second.
    struct DateTime {
        int32_t Year = 0;
        int32_t Month = 0;
        int32_t Day = 0;
        int32_t Hour = 0;
        int32_t Minute = 0;
        int32_t Second = 0;

        bool SameDate(const DateTime& other) const {
            return Year == other.Year && Month == other.Month && Day == other.Day;
        }
        friend bool operator==(const DateTime&, const DateTime&) = default;
    };

    // Clock and calendar.
    static int64_t GetCurTimeStamp();
    static DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);
    static std::shared_ptr<Date> GetDate();
    // The instant the local date begins: local midnight, or the first
    // moment of the day where the clocks skip midnight.
    static int64_t DateTimeToTimeStamp(int32_t year, int32_t month, int32_t day);
    static int64_t DateTimeToTimeStamp(const Date& date);
    // (local(ts2) - local(ts1)) as wall-clock time, rounded up.
    static int32_t ComputeDiffDaysFromTimeStamp(int64_t ts1, int64_t ts2);
    static int32_t ComputeDiffHoursFromTimeStamp(int64_t ts1, int64_t ts2);
    static int64_t ComputeDiffSecsFromTimeStamp(int64_t ts1, int64_t ts2);
    // Calendar days from date1 to date2, negative when date2 is earlier.
    static int32_t GetDateInterval(const Date& date1, const Date& date2);
    // Whole hours of the local offset now, truncated: +5:30 gives 5, -3:30 gives -3.
    static int32_t GetTimeZoneInteger();
    // Whether back lies beyond the local day of pre. The day is taken with
    // the whole-hour part of the offset, and its end (the next midnight)
    // still belongs to it.
    static bool SpanADay(int64_t preTimeStamp, int64_t backTimeStamp);
    static bool IsOutEventEnd(int64_t endTime);

    // Countdown texts from milliseconds; a negative part prints as "-05".
    static std::string FormatMS2HMS(int64_t time);   // hh:mm:ss, whole days dropped
    static std::string FormatMS2DHMS(int64_t time);  // "1d 00:00:00" from a whole day on
    static std::string FormatMS2MS(int64_t time);    // mm:ss
    static std::string FormatDH(int64_t time);       // "1d 00h"
    static std::string GetTimerFromTodayEnd();
    static std::string GetTimerFromTargetDayEnd(int64_t targetDayTimeStamp);
    static std::string GetTimerFromEventEnd(int64_t eventEndTime);

    // The epoch at the local offset of 1970, plus the seconds.
    static DateTime StampToDateTime(int64_t timeStamp);
    static bool IsSameDay(int64_t timeStamp);
    static int32_t GetYear();
    static int32_t GetMonth();
    static int32_t GetDay();
    // Days in the month; 0 for a month outside 1 to 12.
    static int32_t GetDays(int32_t year, int32_t month);
    // Sunday = 0.
    static int32_t GetWeekDay(int32_t year, int32_t month, int32_t day);
    // A date from "yyyyMMdd" (further characters are ignored); null, with an
    // error line, for a shorter text or one that is not digits.
    static std::shared_ptr<Date> ParseString(std::string_view dateStr);

    static bool IsNewUser();
    // regTimeStamp is the player record's registration stamp, or nothing
    // when there is no player record.
    static bool IsLightModeUser(std::optional<int64_t> regTimeStamp);
    static bool IsInChris();
    static bool IsOutChris();
    static int64_t SecsToChrisEnd();
    static std::string GetTimerFromChrisEnd();
};

}  // namespace Orvane
