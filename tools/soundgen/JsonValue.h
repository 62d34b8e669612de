#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SoundGen {

// A parsed JSON document, just enough of JSON for the sound descriptions:
// objects, arrays, strings (with the common escapes), numbers, true, false
// and null. The tool may use nothing but the standard library.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // Throws std::runtime_error naming the line of the first fault.
    static JsonValue Parse(std::string_view text);

    Type GetType() const { return mType; }
    bool IsNumber() const { return mType == Type::Number; }
    bool IsString() const { return mType == Type::String; }
    bool IsArray() const { return mType == Type::Array; }
    bool IsObject() const { return mType == Type::Object; }

    // Each throws std::runtime_error when the value is of another type;
    // what names the value in the message.
    double AsNumber(std::string_view what) const;
    bool AsBool(std::string_view what) const;
    const std::string& AsString(std::string_view what) const;
    const std::vector<JsonValue>& AsArray(std::string_view what) const;

    // The member of an object, or null when absent (or not an object).
    const JsonValue* Find(std::string_view key) const;
    // Member names of an object, in document order.
    std::vector<std::string> Keys() const;

private:
    friend class JsonParser;

    Type mType = Type::Null;
    bool mBool = false;
    double mNumber = 0;
    std::string mString;
    std::vector<JsonValue> mArray;
    std::vector<std::pair<std::string, JsonValue>> mObject;
};

}  // namespace SoundGen
