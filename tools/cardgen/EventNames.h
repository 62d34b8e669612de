#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace CardGen {

// The event names of the calendar file, in its order: the first column of
// every line after the header, skipping comments (#) and blank lines. The
// game checks the rest of the file; this needs only the names.
class EventNames {
public:
    // Throws std::runtime_error with the file (and line) when the file
    // cannot be read or has no "eventName" header.
    static std::vector<std::string> Read(const std::filesystem::path& calendarFile);
};

}  // namespace CardGen
