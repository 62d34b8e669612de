/*
 * Checks the reader that turns the tab-separated event calendar into event parameters, and its UTC
 * time parser. Tests build small calendars in memory from a header and entry lines, then look at
 * both halves of the result: the events that were accepted and the errors with their line numbers.
 * A broken line costs its own entry and is reported, not thrown.
 */
#include <gtest/gtest.h>

#include <string>

#include "events/EventCalendar.h"

namespace OrvaneGame {
namespace {

// Parse expects this line ahead of the entries; comment lines may stand before it.
const std::string HEAD = std::string(EventCalendar::HEADER) + "\n";

TEST(EventCalendarTest, ReadsTheFirstSeasonEntryAsItsUnixSeconds) {
    auto result = EventCalendar::Parse("# comment\n" + HEAD +
                                       "20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_EASTER_EVENT_TITLE\t3,4,4\t0,9,25\n");
    // The message is streamed on failure alone, so front() is not reached on an empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    ASSERT_EQ(result.events.size(), 1u);
    const EventParam& easter = result.events.front();
    EXPECT_EQ(easter.startTimestamp, 1742659200);
    EXPECT_EQ(easter.endTimestamp, 1743508800);
    EXPECT_EQ(easter.cardGridNums, (std::map<int, int>{{0, 3}, {1, 4}, {2, 4}}));
    // The lists become maps keyed by card index. A start is the sum of the squared sides before
    // it: 3*3 = 9, then 9 + 4*4 = 25.
    EXPECT_EQ(easter.cardStartLevels, (std::map<int, int>{{0, 0}, {1, 9}, {2, 25}}));
}

TEST(EventCalendarTest, UtcTimesAcrossLeapDaysAndCenturies) {
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    };
    // nullopt stands for a refused text. Seconds are optional: the first two cases show a time
    // without and with them.
    const Case cases[] = {
        {"1970-01-01T00:00Z", 0},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"2000-03-01T00:00Z", 951868800},
        {"2023-02-29T00:00Z", std::nullopt},  // not a leap year
        {"2100-02-29T00:00Z", std::nullopt},  // a century that is not one
        {"2025-13-01T00:00Z", std::nullopt},
        {"2025-03-22T24:00Z", std::nullopt},
        {"2025-03-22 16:00Z", std::nullopt},
        {"2025-03-22T16:00", std::nullopt},  // no zone: refused, never local
    };
    for (const Case& c : cases) EXPECT_EQ(EventCalendar::ParseUtcTime(c.text), c.seconds) << c.text;
}

TEST(EventCalendarTest, EachBrokenLineIsNamedByItsNumberAndLeftOut) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    // One rule is broken per line. In the level case the third card should start at 9 + 16 = 25,
    // not 24.
    const Case cases[] = {
        {"20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,4,4", "6 tab-separated"},
        {"easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,4,4\t0,9,25", "yyyymmdd_word"},
        {"20250302_easter\t2025-03-32T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,4,4\t0,9,25", "bad time"},
        {"20250302_easter\t2025-04-01T12:00Z\t2025-04-01T12:00Z\tUI_T\t3,4,4\t0,9,25", "not after"},
        {"20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,4,4\t0,9,24", "starts at level 24"},
        {"20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,4\t0,9,25", "different numbers"},
        {"20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,x,4\t0,9,25", "whole numbers"},
    };
    for (const Case& c : cases) {
        auto result = EventCalendar::Parse(HEAD + "# note\n" + c.line + "\n");
        ASSERT_EQ(result.errors.size(), 1u) << c.line;
        EXPECT_EQ(result.errors[0].line, 3);
        EXPECT_NE(result.errors[0].message.find(c.fragment), std::string::npos) << result.errors[0].message;
        EXPECT_TRUE(result.events.empty());
    }
}

TEST(EventCalendarTest, ANameTwiceAndAMissingHeaderAreErrors) {
    const std::string line = "20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_T\t3,4,4\t0,9,25\n";
    auto twice = EventCalendar::Parse(HEAD + line + line);
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_EQ(twice.errors[0].line, 3);
    // The first entry of that name stays; the repeat is the one reported and dropped.
    EXPECT_EQ(twice.events.size(), 1u);
    // Here an entry stands where the header belongs.
    EXPECT_FALSE(EventCalendar::Parse(line).errors.empty());
    EXPECT_FALSE(EventCalendar::Parse("").errors.empty());
}

}  // namespace
}  // namespace OrvaneGame
