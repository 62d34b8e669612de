/*
 * Parses the event calendar, a tab-separated text with one event per line, into checked entries
 * with UTC timestamps. Parse takes each line through the helpers in turn: the name, the two times,
 * the title key and then the card grid. A line that fails adds an error with its number and is
 * left out, and reading goes on, so the result can hold both events and errors and the caller
 * decides what to do with them.
 */
#include "events/EventCalendar.h"

#include <charconv>
#include <set>

namespace OrvaneGame {

namespace {

// Empty parts are kept: a,,b gives three parts and an empty text gives one empty part. The parts
// are views, valid only while the text they point into lives.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int> Number(std::string_view text) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so from_chars below cannot
    // overflow. Signs and spaces are rejected.
    if (!IsDigits(text) || text.size() > 9) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table; ParseUtcTime checks it first.
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// A comma-separated list of whole numbers as card index -> value.
std::optional<std::map<int, int>> CardList(std::string_view text) {
    std::map<int, int> values;
    int index = 0;
    for (std::string_view part : Split(text, ',')) {
        std::optional<int> value = Number(part);
        // An empty part is not a number, so a trailing comma rejects the list; 3,4 gives card 0
        // the value 3 and card 1 the value 4.
        if (!value) return std::nullopt;
        values[index++] = *value;
    }
    return values;
}

bool IsEventName(std::string_view name) {
    // EventDate guarantees at least ten characters, so substr(9) cannot run past the end.
    if (!EventCalendar::EventDate(name)) return false;
    const std::string_view word = name.substr(9);
    if (word.empty()) return false;
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Why the grid sides and start levels do not describe cards laid one after
// another from level 0; empty when they do.
std::string GridProblem(const std::map<int, int>& sides, const std::map<int, int>& starts) {
    // CardList numbers both maps from 0, so equal sizes mean equal keys and starts.at below finds
    // its card.
    if (sides.size() != starts.size()) return "cardGridNums and cardStartLevels name different numbers of cards";
    int next = 0;
    for (const auto& [card, side] : sides) {
        if (side < 1 || side > 8) return "card " + std::to_string(card) + " has grid side " + std::to_string(side) +
                                         " (1 to 8 allowed)";
        // Sides 3 and 4 need starts 0 and 9; with 8 in place of 9 the levels would overlap, with
        // 10 one would belong to no card.
        if (starts.at(card) != next)
            return "card " + std::to_string(card) + " starts at level " + std::to_string(starts.at(card)) +
                   ", the cards before it end at level " + std::to_string(next - 1);
        next += side * side;
    }
    return {};
}

}  // namespace

int64_t EventCalendar::DaysFromCivil(int year, unsigned month, unsigned day) {
    // Years counted from March, so that the leap day ends a year.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years; taking 399 off a negative year makes the division round down.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // Counts from March 1 as day 0; the five months from March have 153 days, so April 1 gives
    // (153 + 2) / 5 = 31.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 becomes year 1969, era 4, year of era 369 and day 306: 4 * 146097 + 135080 -
    // 719468 = 0.
    return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

std::optional<int64_t> EventCalendar::ParseUtcTime(std::string_view text) {
    // yyyy-mm-ddThh:mmZ or yyyy-mm-ddThh:mm:ssZ
    if (text.size() != 17 && text.size() != 20) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text.back() != 'Z')
        return std::nullopt;
    if (text.size() == 20 && text[16] != ':') return std::nullopt;
    const auto year = Number(text.substr(0, 4));
    const auto month = Number(text.substr(5, 2));
    const auto day = Number(text.substr(8, 2));
    const auto hour = Number(text.substr(11, 2));
    const auto minute = Number(text.substr(14, 2));
    const auto second = text.size() == 20 ? Number(text.substr(17, 2)) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const int64_t days = DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    // 1970-01-02T01:00Z gives 86400 + 3600 = 90000.
    return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

std::optional<std::string> EventCalendar::EventDate(std::string_view eventName) {
    if (eventName.size() < 10 || eventName[8] != '_' || !IsDigits(eventName.substr(0, 8))) return std::nullopt;
    return std::string(eventName.substr(0, 8));
}

EventCalendar::Result EventCalendar::Parse(std::string_view text) {
    Result result;
    std::set<std::string, std::less<>> names;
    bool headerSeen = false;
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](std::string message) { result.errors.push_back({lineNumber, std::move(message)}); };
        if (!headerSeen) {
            // Set even when the header is wrong, so that is reported once and the lines after it
            // are still checked as events.
            headerSeen = true;
            if (line != HEADER) fail("the header must read: " + std::string(HEADER));
            continue;
        }
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() != 6) {
            fail("expected 6 tab-separated fields, found " + std::to_string(fields.size()));
            continue;
        }
        EventParam event;
        event.eventName = fields[0];
        if (!IsEventName(fields[0])) {
            fail("event name \"" + event.eventName + "\" is not yyyymmdd_word (lower-case word)");
            continue;
        }
        const auto start = ParseUtcTime(fields[1]);
        const auto end = ParseUtcTime(fields[2]);
        if (!start || !end) {
            fail("bad time \"" + std::string(start ? fields[2] : fields[1]) + "\": expected yyyy-mm-ddThh:mmZ (UTC)");
            continue;
        }
        if (*end <= *start) {
            fail("the end " + std::string(fields[2]) + " is not after the start " + std::string(fields[1]));
            continue;
        }
        event.startTimestamp = *start;
        event.endTimestamp = *end;
        event.eventDisplayName = fields[3];
        if (event.eventDisplayName.empty()) {
            fail("no title key");
            continue;
        }
        const auto sides = CardList(fields[4]);
        const auto starts = CardList(fields[5]);
        if (!sides || !starts) {
            fail("cardGridNums and cardStartLevels must be comma-separated whole numbers");
            continue;
        }
        if (std::string problem = GridProblem(*sides, *starts); !problem.empty()) {
            fail(problem);
            continue;
        }
        event.cardGridNums = *sides;
        event.cardStartLevels = *starts;
        // The name is recorded only after the other checks, so a rejected line does not block a
        // later one with the same name; of two good lines the first stays.
        if (!names.insert(event.eventName).second) {
            fail("event name \"" + event.eventName + "\" appears twice");
            continue;
        }
        result.events.push_back(std::move(event));
    }
    if (!headerSeen) result.errors.push_back({lineNumber, "no header line and no events"});
    return result;
}

}  // namespace OrvaneGame
