/*
 * Cross-checks the event calendar against the names of the event tables and the known title keys,
 * and returns one message per problem with file and line. Check takes over the parser's own
 * errors, then pairs the events that were read with their lines by position. The other two public
 * functions supply the key set and the table names it can be given.
 */
#include "CalendarCheck.h"

#include <algorithm>

#include "events/EventCalendar.h"

namespace CalendarCheck {

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first, as the subtraction would wrap round for a shorter text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The line of each entry, in file order, for the entries the parser read.
std::vector<int> EntryLines(std::string_view text) {
    std::vector<int> lines;
    int number = 0;
    bool header = false;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        ++number;
        if (!line.empty() && line.front() != '#' && line != "\r") {
            if (header) lines.push_back(number);
            header = true;
        }
        begin = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> Check(std::string_view calendarText, const std::string& fileLabel,
                               const std::set<std::string, std::less<>>& i18nKeys,
                               const std::vector<std::string>& tableNames) {
    using OrvaneGame::EventCalendar;
    EventCalendar::Result result = EventCalendar::Parse(calendarText);
    std::vector<std::pair<int, std::string>> problems;
    for (const EventCalendar::Error& error : result.errors) problems.emplace_back(error.line, error.message);
    // Entries the parser kept, matched to their lines: the lines without a
    // parse error, in order.
    std::vector<int> lines;
    for (int line : EntryLines(calendarText))
        if (std::none_of(result.errors.begin(), result.errors.end(),
                         [line](const EventCalendar::Error& e) { return e.line == line; }))
            lines.push_back(line);
    for (size_t i = 0; i < result.events.size() && i < lines.size(); ++i) {
        const OrvaneGame::EventParam& event = result.events[i];
        const std::string date = EventCalendar::EventDate(event.eventName).value_or("");
        if (std::none_of(tableNames.begin(), tableNames.end(),
                         [&](const std::string& table) { return EndsWith(table, date); }))
            problems.emplace_back(lines[i], "no event table of the catalogue ends in " + date + " (for " +
                                                event.eventName + ")");
        if (!i18nKeys.contains(event.eventDisplayName))
            problems.emplace_back(lines[i], "the title key " + event.eventDisplayName + " is not in i18n.tsv");
    }
    // Orders by line and then by message, so parse errors and failed checks come out mixed in file
    // order.
    std::sort(problems.begin(), problems.end());
    std::vector<std::string> messages;
    for (const auto& [line, message] : problems) messages.push_back(fileLabel + ":" + std::to_string(line) + ": " + message);
    return messages;
}

std::set<std::string, std::less<>> ReadI18nKeys(std::string_view i18nText) {
    std::set<std::string, std::less<>> keys;
    size_t begin = 0;
    while (begin < i18nText.size()) {
        size_t end = i18nText.find('\n', begin);
        if (end == std::string_view::npos) end = i18nText.size();
        std::string_view line = i18nText.substr(begin, end - begin);
        if (!line.empty() && line.front() != '#') {
            const size_t tab = line.find('\t');
            // The key is the text before the first tab; lines without a tab or with nothing before
            // it are passed over.
            if (tab != std::string_view::npos && tab > 0) keys.emplace(line.substr(0, tab));
        }
        begin = end + 1;
    }
    return keys;
}

std::vector<std::string> CatalogueTableNames() {
    std::vector<std::string> names;
// The included list expands this macro for its tables, so it must be defined first; a table added
// there shows up here by itself.
#define ORVANE_TABLE(Name, tableName, Form) names.emplace_back(tableName);
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
    return names;
}

}  // namespace CalendarCheck
