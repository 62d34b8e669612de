/*
 * Tests the date and time helpers under a set clock and a chosen time zone, so the results do not
 * depend on the machine. Tests that need either use the fixture, which starts in UTC and gives the
 * system clock back at the end; the zone is switched first, and local midnights are computed after
 * that. The remaining tests cover pure functions: countdown texts, date comparison, parsing and
 * the calendar. Many expectations sit right at a boundary, one second or one day to either side,
 * and fix which side belongs to which result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/TimeTool.h"
#include "engine/Clock.h"
#include "support/LogCapture.h"
#include "support/TimeZoneScope.h"

using Orvane::TimeTool;
using Date = Orvane::TimeTool::Date;

namespace {

// POSIX zone strings, so the tests need no zone database.
constexpr const char* UTC = "UTC0";
// In POSIX zone strings the sign is the reverse of the usual one: the number is what must be added
// to local time to reach UTC. IST-5:30 is therefore five and a half hours ahead of UTC, and
// NST3:30 is three and a half behind.
constexpr const char* PLUS_5_30 = "IST-5:30";
constexpr const char* MINUS_3_30 = "NST3:30";
constexpr const char* MINUS_5 = "EST5";
// Summer time runs from the last Sunday of March, at the default hour of 02:00, to the last Sunday
// of October at 03:00.
constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";
// Clocks go from 00:00 straight to 01:00 on the second Sunday of March.
constexpr const char* SKIPS_MIDNIGHT = "CST5CDT,M3.2.0/0,M11.1.0/1";

class TimeToolTest : public ::testing::Test {
protected:
    // The clock is global, so a time left set here would carry over into later tests.
    void TearDown() override { Engine::Clock::UseSystemTime(); }

    static void SetNow(int64_t stamp) { Engine::Clock::SetNow(static_cast<double>(stamp)); }
    // Uses the zone in force at the time of the call, so mZone.Set has to come first.
    static int64_t Midnight(int y, int m, int d) { return TimeTool::DateTimeToTimeStamp(y, m, d); }

    TestSupport::TimeZoneScope mZone{UTC};
};

TEST_F(TimeToolTest, LocalMidnightFollowsTheZoneAndItsDaylightSavingTime) {
    // The expected stamp is midnight UTC of the date minus the zone's offset on that day. At +5:30
    // the day starts 19800 seconds before 1641340800; Central Europe takes off 3600 in January but
    // 7200 in July.
    const struct {
        const char* zone;
        int y, m, d;
        int64_t stamp;
    } cases[] = {
        {UTC, 2022, 1, 5, 1641340800},
        {PLUS_5_30, 2022, 1, 5, 1641340800 - 19800},
        {MINUS_3_30, 2022, 1, 5, 1641340800 + 12600},
        {CENTRAL_EUROPE, 2022, 1, 5, 1641340800 - 3600},
        {CENTRAL_EUROPE, 2022, 7, 2, 1656720000 - 7200},
        {SKIPS_MIDNIGHT, 2023, 3, 12, 1678579200 + 18000},  // 01:00, the day's first moment
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        mZone.Set(c.zone);
        EXPECT_EQ(TimeTool::DateTimeToTimeStamp(c.y, c.m, c.d), c.stamp);
        EXPECT_EQ(TimeTool::DateTimeToTimeStamp(Date(c.y, c.m, c.d)), c.stamp);

        SetNow(c.stamp);
        const std::shared_ptr<Date> today = TimeTool::GetDate();
        EXPECT_EQ(*today, Date(c.y, c.m, c.d));
        EXPECT_EQ(TimeTool::GetYear() * 10000 + TimeTool::GetMonth() * 100 + TimeTool::GetDay(),
                  c.y * 10000 + c.m * 100 + c.d);
        SetNow(c.stamp - 1);
        // Plain d - 1 is enough because no case lies on the first of a month; the smallest day, 2,
        // becomes 1.
        EXPECT_EQ(*TimeTool::GetDate(), Date(c.y, c.m, c.d - 1)) << "one second earlier is the day before";
    }
}

TEST_F(TimeToolTest, UnixTimeStampToDateTimeGivesTheLocalWallClock) {
    mZone.Set(PLUS_5_30);
    // The stamp is midnight UTC, so the wall clock at +5:30 shows 05:30.
    EXPECT_EQ(TimeTool::UnixTimeStampToDateTime(1641340800), (TimeTool::DateTime{2022, 1, 5, 5, 30, 0}));
    mZone.Set(CENTRAL_EUROPE);
    EXPECT_EQ(TimeTool::UnixTimeStampToDateTime(1656676800), (TimeTool::DateTime{2022, 7, 1, 14, 0, 0}));
    // The other conversion adds the stamp to the epoch at the offset of 1970,
    // which in summer is an hour behind the wall clock.
    EXPECT_EQ(TimeTool::StampToDateTime(1656676800), (TimeTool::DateTime{2022, 7, 1, 13, 0, 0}));
    // In January the offset is the same as in 1970, so the two conversions agree.
    EXPECT_EQ(TimeTool::StampToDateTime(1641384000), TimeTool::UnixTimeStampToDateTime(1641384000));
}

TEST_F(TimeToolTest, TimeZoneIntegerKeepsTheWholeHoursTruncatedTowardZero) {
    const struct {
        const char* zone;
        int64_t now;
        int hours;
    } cases[] = {
        {UTC, 1641340800, 0},           {PLUS_5_30, 1641340800, 5},      {MINUS_3_30, 1641340800, -3},
        {MINUS_5, 1641340800, -5},      {CENTRAL_EUROPE, 1641340800, 1}, {CENTRAL_EUROPE, 1656676800, 2},
        {"XXX-13:45", 1641340800, 13},  {"YYY9:59", 1641340800, -9},
    };
    // The offset is the one valid at the clock's current time, hence SetNow: Central Europe gives
    // 1 in January and 2 in July. Minutes are cut off toward zero, so -3:30 becomes -3 rather than
    // -4, and 9:59 behind UTC becomes -9.
    for (const auto& c : cases) {
        mZone.Set(c.zone);
        SetNow(c.now);
        EXPECT_EQ(TimeTool::GetTimeZoneInteger(), c.hours) << c.zone;
    }
}

TEST_F(TimeToolTest, SpanADayEndsAtTheNextMidnightOfTheWholeHourOffset) {
    // The day of 2022-01-10 noon local ends at local midnight in a whole-hour
    // zone, and half an hour off it in the half-hour zones: at 00:30 for
    // +5:30 (offset +5) and at 23:30 the evening before for -3:30 (offset -3).
    const struct {
        const char* zone;
        int64_t shift;
    } cases[] = {{UTC, 0}, {MINUS_5, 0}, {PLUS_5_30, 1800}, {MINUS_3_30, -1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        mZone.Set(c.zone);
        const int64_t pre = Midnight(2022, 1, 10) + 12 * 3600;
        SetNow(pre);
        // At +5:30 the whole-hour offset is 5, so the day ends when a clock at +5 shows midnight.
        // That is 19:00 UTC or 00:30 local, hence the shift of 1800 seconds.
        const int64_t dayEnd = Midnight(2022, 1, 11) + c.shift;
        EXPECT_FALSE(TimeTool::SpanADay(pre, dayEnd)) << "the next midnight itself is the same day";
        EXPECT_TRUE(TimeTool::SpanADay(pre, dayEnd + 1));
        EXPECT_FALSE(TimeTool::SpanADay(pre, pre));
        EXPECT_FALSE(TimeTool::SpanADay(pre, pre - 3 * 86400)) << "an earlier instant is the same day";
        EXPECT_TRUE(TimeTool::SpanADay(pre, pre + 86400));
    }
}

TEST_F(TimeToolTest, DayDifferencesCountTheWallClockRoundedUp) {
    mZone.Set(CENTRAL_EUROPE);
    const int64_t midnight = Midnight(2022, 1, 10);
    // The difference is second argument minus first, rounded up. One second is 1/86400 of a day
    // and counts as 1, minus one second rounds up to 0, and -86401 seconds give -1. Hours follow
    // the same rule: 3601 seconds count as 2.
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(midnight, midnight), 0);
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(midnight, midnight + 1), 1);
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(midnight, midnight - 1), 0);
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(midnight, midnight - 86401), -1);
    EXPECT_EQ(TimeTool::ComputeDiffHoursFromTimeStamp(midnight, midnight + 3601), 2);
    // 3153600000 does not fit a signed 32-bit integer.
    EXPECT_EQ(TimeTool::ComputeDiffSecsFromTimeStamp(midnight, midnight + 3153600000), 3153600000) << "64-bit, winter to winter";
    // The autumn night is 25 hours long, yet the two midnights are two days apart.
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(Midnight(2022, 10, 29), Midnight(2022, 10, 31)), 2);
    // This spring day lasts only 23 hours, but from midnight to midnight the wall clock moves by
    // 24.
    EXPECT_EQ(TimeTool::ComputeDiffHoursFromTimeStamp(Midnight(2022, 3, 27), Midnight(2022, 3, 28)), 24);
}

TEST_F(TimeToolTest, DateIntervalIsTheNumberOfCalendarDays) {
    // Two days across a clock change last 47 or 49 hours instead of 48 and must still count as 2.
    // Swapping the dates gives the negative count, and the 2024 row passes over 29 February.
    const struct {
        const char* zone;
        Date from, to;
        int days;
    } cases[] = {
        {UTC, {2022, 1, 1}, {2022, 1, 1}, 0},
        {UTC, {2022, 12, 31}, {2023, 1, 1}, 1},
        {UTC, {2022, 1, 1}, {2023, 1, 1}, 365},
        {UTC, {2024, 2, 28}, {2024, 3, 1}, 2},
        {CENTRAL_EUROPE, {2022, 3, 26}, {2022, 3, 28}, 2},
        {CENTRAL_EUROPE, {2022, 10, 29}, {2022, 10, 31}, 2},
        {CENTRAL_EUROPE, {2022, 10, 31}, {2022, 10, 29}, -2},
        {CENTRAL_EUROPE, {2022, 1, 1}, {2023, 1, 1}, 365},
        {SKIPS_MIDNIGHT, {2023, 3, 11}, {2023, 3, 12}, 1},
        {SKIPS_MIDNIGHT, {2023, 3, 11}, {2023, 3, 13}, 2},
        {PLUS_5_30, {2022, 1, 31}, {2022, 3, 1}, 29},
    };
    for (const auto& c : cases) {
        mZone.Set(c.zone);
        EXPECT_EQ(TimeTool::GetDateInterval(c.from, c.to), c.days)
            << c.zone << " " << c.from.ToString() << " -> " << c.to.ToString();
    }
}

TEST(TimeToolFormatTest, CountdownTexts) {
    constexpr int64_t HOUR = 3600000;
    // FormatMS2HMS drops whole days, so 123 hours, five days and three hours, read 03:00:00.
    // Fractions of a second are cut: 3723999 ms is 01:02:03. Below zero each nonzero field carries
    // its own minus sign. FormatMS2DHMS shows the day part from 24 hours on, while FormatDH prints
    // it even when it is 0, and FormatMS2MS leaves the hours out.
    const struct {
        std::string (*format)(int64_t);
        int64_t ms;
        const char* text;
    } cases[] = {
        {TimeTool::FormatMS2HMS, 0, "00:00:00"},
        {TimeTool::FormatMS2HMS, 25 * HOUR, "01:00:00"},
        {TimeTool::FormatMS2HMS, 86400000, "00:00:00"},
        {TimeTool::FormatMS2HMS, 3723999, "01:02:03"},
        {TimeTool::FormatMS2HMS, 123 * HOUR, "03:00:00"},
        {TimeTool::FormatMS2HMS, -5000, "00:00:-05"},
        {TimeTool::FormatMS2HMS, -3723000, "-01:-02:-03"},
        {TimeTool::FormatMS2DHMS, 86399999, "23:59:59"},
        {TimeTool::FormatMS2DHMS, 86400000, "1d 00:00:00"},
        {TimeTool::FormatMS2DHMS, 10 * 86400000LL + 3723000, "10d 01:02:03"},
        {TimeTool::FormatMS2MS, 3723000, "02:03"},
        {TimeTool::FormatMS2MS, 59999, "00:59"},
        {TimeTool::FormatDH, 86400000, "1d 00h"},
        {TimeTool::FormatDH, 49 * HOUR + 59 * 60000, "2d 01h"},
        {TimeTool::FormatDH, 5 * HOUR, "0d 05h"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(c.ms), c.text) << c.ms;
}

TEST_F(TimeToolTest, CountdownsToTheEndOfADay) {
    mZone.Set(PLUS_5_30);
    const int64_t today = Midnight(2022, 1, 10);
    const struct {
        int64_t now;
        const char* text;
    } todayCases[] = {
        {today, "00:00:00"},  // a full day left wraps to zero
        {today + 1, "23:59:59"},
        {today + 86399, "00:00:01"},
        {today + 13 * 3600 + 61, "10:58:59"},
    };
    // The remaining time is 86400 seconds minus the time since midnight. At 13 hours and 61
    // seconds that leaves 39539 seconds, or 10:58:59.
    for (const auto& c : todayCases) {
        SetNow(c.now);
        EXPECT_EQ(TimeTool::GetTimerFromTodayEnd(), c.text) << c.now - today;
    }

    // The clock stands at 22:00. The target stamp may be any moment of its day, since the
    // countdown runs to the end of that day: two hours for today, 26 for tomorrow. The last case
    // has 698 hours left, or 2512800000 ms, which wraps to -1782167296; that is 495 hours, 2
    // minutes and 47 seconds below zero, and 495 hours without whole days are 15.
    SetNow(today + 22 * 3600);
    EXPECT_EQ(TimeTool::GetTimerFromTargetDayEnd(today + 12 * 3600), "02:00:00");
    EXPECT_EQ(TimeTool::GetTimerFromTargetDayEnd(today + 86400 + 60), "1d 02:00:00");
    // Beyond about 24 days the milliseconds wrap in 32 bits.
    EXPECT_EQ(TimeTool::GetTimerFromTargetDayEnd(today + 29 * 86400), "-15:-02:-47");
}

TEST_F(TimeToolTest, EventAndSeasonCountdowns) {
    const int64_t now = 1700000000;
    SetNow(now);
    // An end that has passed shows zero instead of a negative time. Up to and including 86400
    // seconds the text is hours, minutes and seconds, so exactly one day reads 00:00:00; from
    // 86401 on it is days and hours.
    const struct {
        int64_t end;
        const char* text;
    } eventCases[] = {
        {now - 100, "00:00:00"}, {now, "00:00:00"},           {now + 3661, "01:01:01"},
        {now + 86400, "00:00:00"}, {now + 86401, "1d 00h"}, {now + 3 * 86400 + 7200, "3d 02h"},
    };
    for (const auto& c : eventCases) EXPECT_EQ(TimeTool::GetTimerFromEventEnd(c.end), c.text) << c.end - now;
    EXPECT_TRUE(TimeTool::IsOutEventEnd(now - 1));
    // The end second itself still belongs to the event; it is over one second later.
    EXPECT_FALSE(TimeTool::IsOutEventEnd(now));

    constexpr int64_t CHRIS_START = 1640016000;
    constexpr int64_t CHRIS_END = 1640620800;
    // The season lasts 604800 seconds, seven days, and includes both its first and its last
    // second. "Out" means after the end, so before the start both flags are false. Unlike the
    // event countdown this one is not held at zero: one second past the end it reads 00:00:-01.
    const struct {
        int64_t now;
        bool in, out;
        const char* timer;
    } seasonCases[] = {
        {CHRIS_START - 1, false, false, "7d 00h"},
        {CHRIS_START, true, false, "7d 00h"},
        {CHRIS_END - 86401, true, false, "1d 00h"},
        {CHRIS_END - 86400, true, false, "00:00:00"},
        {CHRIS_END, true, false, "00:00:00"},
        {CHRIS_END + 1, false, true, "00:00:-01"},
    };
    for (const auto& c : seasonCases) {
        SetNow(c.now);
        EXPECT_EQ(TimeTool::IsInChris(), c.in) << c.now;
        EXPECT_EQ(TimeTool::IsOutChris(), c.out) << c.now;
        EXPECT_EQ(TimeTool::SecsToChrisEnd(), CHRIS_END - c.now);
        EXPECT_EQ(TimeTool::GetTimerFromChrisEnd(), c.timer) << c.now;
    }
}

TEST(TimeToolDateTest, ComparisonsAndTextWithNulls) {
    const auto a = std::make_shared<Date>(2022, 1, 5);
    const auto same = std::make_shared<Date>(2022, 1, 5);
    const std::shared_ptr<Date> none;

    EXPECT_EQ(a->ToString(), "2022-1-5");
    EXPECT_EQ(Date(2022, 12, 31).ToString(), "2022-12-31");
    EXPECT_EQ(Date().ToString(), "0-0-0");
    EXPECT_EQ(Date::ToString(none), "");

    EXPECT_TRUE(Date::Equal(a, same));
    EXPECT_FALSE(Date::Equal(a, none));
    EXPECT_FALSE(Date::Equal(none, a));
    // A null date equals nothing, not even another null, so Equal cannot serve as a test for a
    // missing date.
    EXPECT_FALSE(Date::Equal(none, none)) << "two nulls are not equal";
    EXPECT_TRUE(Date::NotEqual(none, none));
    EXPECT_FALSE(Date::NotEqual(a, same));

    EXPECT_TRUE(a->Equals(a));
    EXPECT_TRUE(a->Equals(same));
    EXPECT_FALSE(a->Equals(none));
    EXPECT_EQ(a->GetHashCode(), same->GetHashCode());
    // Both hash values fit ((year * 397) ^ month) * 397 ^ day in 32 bits. For 2022-1-5, 2022 * 397
    // is 802734, the month makes it 802735, times 397 is 318685795, and the day turns that into
    // 318685798.
    EXPECT_EQ(a->GetHashCode(), 318685798);
    EXPECT_EQ(Date(100000, 12, 31).GetHashCode(), -1418964445) << "32-bit wrap";
}

TEST(TimeToolDateTest, OrderComparesYearThenMonthThenDay) {
    // The rows pair a later month with an earlier day, and a later year with an earlier month and
    // day, so a comparison that let a lower part outweigh a higher one would fail.
    const struct {
        Date a, b;
        bool greater, less;
    } cases[] = {
        {{2023, 1, 1}, {2022, 12, 31}, true, false},
        {{2022, 2, 1}, {2022, 1, 31}, true, false},
        {{2022, 1, 2}, {2022, 1, 1}, true, false},
        {{2022, 1, 1}, {2022, 1, 1}, false, false},
        {{2021, 12, 31}, {2022, 1, 1}, false, true},
        {{2022, 1, 31}, {2022, 2, 1}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a > c.b, c.greater) << c.a.ToString() << " > " << c.b.ToString();
        EXPECT_EQ(c.a < c.b, c.less) << c.a.ToString() << " < " << c.b.ToString();
        // Two dates are equal exactly when neither is greater.
        EXPECT_EQ(c.a == c.b, !c.greater && !c.less);
        EXPECT_EQ(c.a != c.b, c.greater || c.less);
    }
}

TEST(TimeToolDateTest, ParseStringReadsEightDigitsAndRejectsTheRest) {
    TestSupport::LogCapture log;
    const std::shared_ptr<Date> date = TimeTool::ParseString("20220105");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(*date, Date(2022, 1, 5));
    // The first eight characters are read and whatever follows is ignored.
    EXPECT_EQ(*TimeTool::ParseString("20221231-extra"), Date(2022, 12, 31));
    EXPECT_TRUE(log.Lines().empty());

    // Length alone is not enough: "2022-1-5" and "2022 105" have eight characters but not eight
    // digits.
    for (const char* bad : {"", "2022010", "2022-1-5", "abcdefgh", "2022 105"}) {
        // Cleared for each input, so the size of 1 below means one error line per rejected text.
        log.Clear();
        EXPECT_EQ(TimeTool::ParseString(bad), nullptr) << bad;
        ASSERT_EQ(log.Lines().size(), 1u) << bad;
        EXPECT_EQ(log.Lines()[0].text, "Date ParseString String Error!");
        EXPECT_EQ(log.Lines()[0].level, Orvane::LogLevel::Error);
    }
}

TEST(TimeToolCalendarTest, DaysInMonthAndWeekDays) {
    const struct {
        // 1900 is not a leap year but 2000 is, as century years need to be divisible by 400. A
        // month outside 1 to 12 gives 0 days.
        int year, month, days;
    } months[] = {{2022, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                  {2022, 4, 30}, {2022, 12, 31}, {2022, 0, 0},  {2022, 13, 0}};
    for (const auto& c : months) EXPECT_EQ(TimeTool::GetDays(c.year, c.month), c.days) << c.year << "-" << c.month;

    // Weekdays run from 0 for Sunday to 6 for Saturday; 1 January 1970 was a Thursday, 4.
    EXPECT_EQ(TimeTool::GetWeekDay(1970, 1, 1), 4);
    EXPECT_EQ(TimeTool::GetWeekDay(2022, 1, 1), 6);
    EXPECT_EQ(TimeTool::GetWeekDay(2022, 1, 2), 0);
    EXPECT_EQ(TimeTool::GetWeekDay(2024, 2, 29), 4);
}

TEST_F(TimeToolTest, SameDayAndPlayerChecks) {
    mZone.Set(PLUS_5_30);
    // One o'clock local time: 3600 seconds back is this day's midnight, and 3601 is already the
    // day before.
    const int64_t now = Midnight(2022, 1, 10) + 3600;
    SetNow(now);
    EXPECT_TRUE(TimeTool::IsSameDay(now - 3600));
    EXPECT_FALSE(TimeTool::IsSameDay(now - 3601));
    EXPECT_FALSE(TimeTool::IsSameDay(now + 86400));

    EXPECT_TRUE(TimeTool::IsNewUser());
    // A missing value counts as not a light mode user. The limit itself is excluded too:
    // 1636380000 is false and one second more is true.
    EXPECT_FALSE(TimeTool::IsLightModeUser(std::nullopt));
    EXPECT_FALSE(TimeTool::IsLightModeUser(1636380000));
    EXPECT_TRUE(TimeTool::IsLightModeUser(1636380001));
}

}  // namespace
