#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace CalendarCheck {

// Every problem of an event calendar file, one "file:line: message" each:
// what the game's parser refuses, plus a name whose date no event table of
// the catalogue carries and a title key the text table lacks. Empty when
// the calendar is sound.
std::vector<std::string> Check(std::string_view calendarText, const std::string& fileLabel,
                               const std::set<std::string, std::less<>>& i18nKeys,
                               const std::vector<std::string>& tableNames);

// The keys of the text table source (key TAB text, '#' comments).
std::set<std::string, std::less<>> ReadI18nKeys(std::string_view i18nText);

// The event tables of the catalogue (every table name ending in a date).
std::vector<std::string> CatalogueTableNames();

}  // namespace CalendarCheck
