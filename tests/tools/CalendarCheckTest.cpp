/*
 * Runs the calendar checker over the repository's own event calendar and over a small made-up one
 * with known mistakes. The first test reads its files from the source tree, expects no problems,
 * then parses the same text and walks two years of time looking for a gap between events. The
 * second pins the order of the reports and how each one begins.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CalendarCheck.h"
#include "events/EventCalendar.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error, so a wrong path shows
// only in what the tests make of the text.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string HEAD = std::string(OrvaneGame::EventCalendar::HEADER) + "\n";

TEST(CalendarCheckTest, TheCommittedCalendarIsSoundAndCoversTwoYears) {
    const std::string calendar = ReadSource("assets/Game/GameRes/Configs/EventCalendar.tsv");
    const auto keys = CalendarCheck::ReadI18nKeys(ReadSource("assets-src/tables/i18n.tsv"));
    const auto problems = CalendarCheck::Check(calendar, "EventCalendar.tsv", keys, CalendarCheck::CatalogueTableNames());
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // On every day of 2026 and 2027 an event runs or starts within 14 days.
    const auto events = OrvaneGame::EventCalendar::Parse(calendar).events;
    const int64_t first = *OrvaneGame::EventCalendar::ParseUtcTime("2026-01-01T00:00Z");
    const int64_t last = *OrvaneGame::EventCalendar::ParseUtcTime("2027-12-31T23:59Z");
    // Hourly steps from the first midnight end at 23:00 on the last day. The assertion stops at
    // the first gap, so one long gap is reported once.
    for (int64_t now = first; now <= last; now += 3600) {
        bool covered = false;
        for (const auto& event : events)
            covered = covered || (event.startTimestamp < now + 14 * 86400 && now < event.endTimestamp);
        ASSERT_TRUE(covered) << "no event near " << now;
    }
}

TEST(CalendarCheckTest, NamesTheLineOfAnUnknownTableOrTitle) {
    const std::set<std::string, std::less<>> keys = {"UI_EASTER_EVENT_TITLE"};
    const std::vector<std::string> tables = {"easter20250302"};
    const std::string text = HEAD +
                             "20250302_easter\t2025-03-22T16:00Z\t2025-04-01T12:00Z\tUI_EASTER_EVENT_TITLE\t3,4,4\t0,9,25\n"
                             "20990101_nothing\t2099-01-01T16:00Z\t2099-01-11T12:00Z\tUI_EASTER_EVENT_TITLE\t3,4,4\t0,9,25\n"
                             "20250302_other\t2025-05-22T16:00Z\t2025-06-01T12:00Z\tUI_NO_SUCH_TITLE\t3,4,4\t0,9,25\n"
                             "20250302_bad\t2025-05-22T16:00Z\t2025-05-01T12:00Z\tUI_EASTER_EVENT_TITLE\t3,4,4\t0,9,25\n";
    const auto problems = CalendarCheck::Check(text, "cal.tsv", keys, tables);
    ASSERT_EQ(problems.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(problems[0].rfind("cal.tsv:3: no event table", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("cal.tsv:4: the title key UI_NO_SUCH_TITLE", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2].rfind("cal.tsv:5: the end", 0), 0u) << problems[2];
}

}  // namespace
