/*
 * Turns JSON text into a tree of JsonValue by recursive descent, then hands out its parts with a
 * type check. Parse runs a JsonParser over the text; ParseValue picks a branch by the first
 * character, and ParseObject and ParseArray call it back for what they hold. All of them share one
 * cursor, mAt, which only moves forward. A syntax error at any depth leaves as an exception with
 * the cursor's line.
 */
#include "JsonValue.h"

#include <cstdlib>
#include <stdexcept>

namespace SoundGen {

class JsonParser {
public:
    explicit JsonParser(std::string_view text) : mText(text) {}

    JsonValue ParseDocument() {
        JsonValue value = ParseValue();
        SkipSpace();
        if (mAt != mText.size()) Fail("text after the end of the document");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        size_t line = 1;
        for (size_t i = 0; i < mAt && i < mText.size(); ++i)
            if (mText[i] == '\n') ++line;
        throw std::runtime_error("line " + std::to_string(line) + ": " + why);
    }

    void SkipSpace() {
        while (mAt < mText.size() && (mText[mAt] == ' ' || mText[mAt] == '\t' || mText[mAt] == '\n' || mText[mAt] == '\r'))
            ++mAt;
    }

    // White space is skipped even when c does not follow. ParseString, TakeWord and ParseNumber
    // skip none, so their callers do it first.
    bool Take(char c) {
        SkipSpace();
        if (mAt < mText.size() && mText[mAt] == c) {
            ++mAt;
            return true;
        }
        return false;
    }

    void Expect(char c) {
        if (!Take(c)) Fail(std::string("expected '") + c + "'");
    }

    bool TakeWord(std::string_view word) {
        // substr shortens the piece near the end of the text, so a cut-off word compares unequal
        // instead of being read past the end.
        if (mText.substr(mAt, word.size()) != word) return false;
        mAt += word.size();
        return true;
    }

    JsonValue ParseValue() {
        SkipSpace();
        if (mAt >= mText.size()) Fail("unexpected end of the document");
        JsonValue value;
        const char c = mText[mAt];
        if (c == '{') {
            value.mType = JsonValue::Type::Object;
            ParseObject(value);
        } else if (c == '[') {
            value.mType = JsonValue::Type::Array;
            ParseArray(value);
        } else if (c == '"') {
            value.mType = JsonValue::Type::String;
            value.mString = ParseString();
        } else if (TakeWord("true") || TakeWord("false")) {
            value.mType = JsonValue::Type::Bool;
            // c was read before TakeWord moved the cursor, so it still tells the two words apart.
            value.mBool = c == 't';
        } else if (TakeWord("null")) {
            value.mType = JsonValue::Type::Null;
        } else {
            value.mType = JsonValue::Type::Number;
            value.mNumber = ParseNumber();
        }
        return value;
    }

    void ParseObject(JsonValue& value) {
        Expect('{');
        if (Take('}')) return;
        do {
            SkipSpace();
            if (mAt >= mText.size() || mText[mAt] != '"') Fail("expected a member name");
            std::string key = ParseString();
            Expect(':');
            // A repeated name is kept as a further member; Find returns the first of them.
            value.mObject.emplace_back(std::move(key), ParseValue());
        } while (Take(','));
        Expect('}');
    }

    void ParseArray(JsonValue& value) {
        Expect('[');
        if (Take(']')) return;
        do {
            value.mArray.push_back(ParseValue());
        } while (Take(','));
        Expect(']');
    }

    // Needs mAt on the opening quote, which both callers have checked.
    std::string ParseString() {
        ++mAt;  // the opening quote
        std::string out;
        while (mAt < mText.size() && mText[mAt] != '"') {
            char c = mText[mAt++];
            if (c == '\\') {
                // A backslash as the very last character: mAt is at the end, so the check after
                // the loop reports an unterminated string.
                if (mAt >= mText.size()) break;
                const char escaped = mText[mAt++];
                switch (escaped) {
                    case 'n': c = '\n'; break;
                    case 't': c = '\t'; break;
                    case '"':
                    case '\\':
                    case '/': c = escaped; break;
                    default: Fail(std::string("unsupported escape \\") + escaped);
                }
            }
            out += c;
        }
        if (mAt >= mText.size()) Fail("unterminated string");
        ++mAt;  // the closing quote
        return out;
    }

    double ParseNumber() {
        // strtod needs a terminated string, which a string_view does not promise, hence the copy.
        // For "12, 3" it stops at the comma and mAt moves on by 2.
        const std::string rest(mText.substr(mAt, 64));
        char* end = nullptr;
        const double number = std::strtod(rest.c_str(), &end);
        // Whatever starts no other kind of value ends up here, so "[1,]" fails with this message
        // at the bracket.
        if (end == rest.c_str()) Fail("expected a value");
        mAt += static_cast<size_t>(end - rest.c_str());
        return number;
    }

    std::string_view mText;
    size_t mAt = 0;
};

JsonValue JsonValue::Parse(std::string_view text) { return JsonParser(text).ParseDocument(); }

namespace {

[[noreturn]] void WrongType(std::string_view what, const char* expected) {
    throw std::runtime_error(std::string(what) + " must be " + expected);
}

}  // namespace

double JsonValue::AsNumber(std::string_view what) const {
    if (mType != Type::Number) WrongType(what, "a number");
    return mNumber;
}

bool JsonValue::AsBool(std::string_view what) const {
    if (mType != Type::Bool) WrongType(what, "true or false");
    return mBool;
}

// The reference points into this value and is good only as long as it lives and is not changed.
const std::string& JsonValue::AsString(std::string_view what) const {
    if (mType != Type::String) WrongType(what, "a string");
    return mString;
}

const std::vector<JsonValue>& JsonValue::AsArray(std::string_view what) const {
    if (mType != Type::Array) WrongType(what, "an array");
    return mArray;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& [name, value] : mObject)
        if (name == key) return &value;
    return nullptr;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : mObject) keys.push_back(member.first);
    return keys;
}

}  // namespace SoundGen
