// Checks the event calendar at build time: every line well formed, times in
// UTC with the end after the start, no name twice, every name's date
// carried by an event table of the catalogue, every title key in the text
// table, grid sides and start levels that add up. Prints one line per
// problem ("file:line: message") and exits with 1 when there is any.
//
//   calendarcheck [--stamp FILE] CALENDAR I18N_TSV

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "CalendarCheck.h"

namespace {

bool ReadWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string stamp, calendarPath, i18nPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stamp" && i + 1 < argc)
            stamp = argv[++i];
        else if (calendarPath.empty())
            calendarPath = arg;
        else if (i18nPath.empty())
            i18nPath = arg;
        else {
            std::cerr << "usage: calendarcheck [--stamp FILE] CALENDAR I18N_TSV\n";
            return 2;
        }
    }
    if (calendarPath.empty() || i18nPath.empty()) {
        std::cerr << "usage: calendarcheck [--stamp FILE] CALENDAR I18N_TSV\n";
        return 2;
    }
    std::string calendar, i18n;
    if (!ReadWhole(calendarPath, calendar)) {
        std::cerr << calendarPath << ": cannot be read\n";
        return 1;
    }
    if (!ReadWhole(i18nPath, i18n)) {
        std::cerr << i18nPath << ": cannot be read\n";
        return 1;
    }
    const auto problems = CalendarCheck::Check(calendar, calendarPath, CalendarCheck::ReadI18nKeys(i18n),
                                               CalendarCheck::CatalogueTableNames());
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    if (!problems.empty()) return 1;
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
    return 0;
}
