#pragma once

#include <stdexcept>
#include <string>

namespace OrvaneTable {

// Raised by the reader when a table file cannot be read; what() is exactly
// one of the messages below, so callers can log or compare it as it stands.
class TableFormatError : public std::runtime_error {
public:
    static constexpr const char* INVALID_FILE = "Invalid tabtoy file";
    static constexpr const char* INVALID_VERSION = "Invalid tabtoy version";
    static constexpr const char* OUT_OF_BOUND = "Out of struct bound";
    static constexpr const char* INVALID_TAG_TYPE = "Invalid tag type";

    explicit TableFormatError(const char* message) : std::runtime_error(message) {}
};

}  // namespace OrvaneTable
