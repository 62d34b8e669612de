#include "engine/JsonDocument.h"

#include <algorithm>

namespace Engine {
namespace {

using nlohmann::json;

constexpr int NUMBER_OVERFLOW = 406;

JsonDocument::Error ErrorAt(std::string_view text, size_t offset, const std::string& what) {
    offset = std::min(offset, text.size());
    JsonDocument::Error error{1, 1, {}};
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    error.message = what + " at line " + std::to_string(error.line) + ", column " + std::to_string(error.column);
    return error;
}

// The offset of the first bracket that opens one level more than allowed,
// or nothing. Brackets inside strings do not count; for text that is not
// valid JSON the parser reports the first error instead, and up to it this
// scan agrees with the parser.
std::optional<size_t> TooDeepAt(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// Builds the value as nlohmann's own parser does, but keeps the place and
// kind of the first error instead of throwing it.
class Builder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    Builder(json& result, std::string_view text, JsonDocument::Error& error)
        : json_sax_dom_parser(result, false), mText(text), mError(error) {}

    bool parse_error(size_t position, const std::string& lastToken, const nlohmann::detail::exception& ex) {
        if (ex.id == NUMBER_OVERFLOW) {
            // The position is just past the number; point at its first digit.
            const size_t start = position >= lastToken.size() ? position - lastToken.size() : 0;
            mError = ErrorAt(mText, start, "number out of range (" + lastToken + ")");
        } else {
            // The position counts from 1 and is just past the offending character.
            mError = ErrorAt(mText, position > 0 ? position - 1 : 0, "invalid JSON");
        }
        return false;
    }

private:
    std::string_view mText;
    JsonDocument::Error& mError;
};

}  // namespace

std::optional<json> JsonDocument::Parse(std::string_view text, Error& error, size_t maxDepth) {
    if (const std::optional<size_t> deep = TooDeepAt(text, maxDepth)) {
        error = ErrorAt(text, *deep, "nested deeper than " + std::to_string(maxDepth) + " levels");
        return std::nullopt;
    }
    json result;
    Builder builder(result, text, error);
    if (!json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return result;
}

}  // namespace Engine
