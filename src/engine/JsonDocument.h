#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Parses one JSON document from text that may be hostile: a syntax error, a
// number too large for a double ("1e400") and nesting deeper than a limit
// all come back as an error with the line and column, never as an
// exception. The depth is checked before parsing, so a deeply nested file
// never builds a deep value (copying or writing one recurses on the stack).
class JsonDocument {
public:
    // Deep enough for any content file or save record of the game.
    static constexpr size_t MAX_DEPTH = 256;

    struct Error {
        size_t line = 0;    // from 1
        size_t column = 0;  // from 1, in bytes
        // "invalid JSON at line 2, column 15", "number out of range (1e400) at line 1, column 7" ...
        std::string message;
    };

    static std::optional<nlohmann::json> Parse(std::string_view text, Error& error, size_t maxDepth = MAX_DEPTH);
};

}  // namespace Engine
