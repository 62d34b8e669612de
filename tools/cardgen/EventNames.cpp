/*
 * Reads the calendar in one pass and keeps the first tab-separated column: the first line that is
 * neither blank nor a comment has to be the header, and names are collected only after it.
 */
#include "cardgen/EventNames.h"

#include <fstream>
#include <stdexcept>

namespace CardGen {

std::vector<std::string> EventNames::Read(const std::filesystem::path& calendarFile) {
    std::ifstream in(calendarFile);
    if (!in) throw std::runtime_error(calendarFile.string() + ": cannot be read");
    std::vector<std::string> names;
    bool headerSeen = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Done before the blank check, so that an empty line of a CRLF file still counts as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find gives npos and the whole line is the name.
        const std::string first = line.substr(0, line.find('\t'));
        if (!headerSeen) {
            if (first != "eventName")
                throw std::runtime_error(calendarFile.string() + ":" + std::to_string(number) +
                                         ": expected the header line starting with eventName");
            headerSeen = true;
            continue;
        }
        names.push_back(first);
    }
    if (!headerSeen) throw std::runtime_error(calendarFile.string() + ": no header line");
    return names;
}

}  // namespace CardGen
