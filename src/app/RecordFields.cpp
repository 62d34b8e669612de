/*
 * Reads typed fields out of one JSON record, where a bad value costs its own field or entry and
 * not the whole load. Each Read looks its key up through Find, checks the stored type and assigns
 * the caller's field only after that check passes. Integers of every width go through ReadInteger,
 * and the three map overloads share ReadIntKeyMap, passing it a callback that converts one value.
 */
#include "app/RecordFields.h"

#include <charconv>
#include <limits>

#include "engine/OrvaneLog.h"

namespace Orvane {

// Keeps a reference to the record, not a copy, so the JSON value must outlive this object.
RecordFields::RecordFields(const nlohmann::json& record, std::string recordName)
    : mRecord(record), mRecordName(std::move(recordName)) {
    if (!mRecord.is_object())
        OrvaneLog::LogWarning(mRecordName, " is stored as ", mRecord.type_name(),
                              ", not as a record: every field keeps its default");
}

bool RecordFields::Has(std::string_view key) const { return Find(key) != nullptr; }

// The pointer leads into the record itself. A stored JSON null is still found, so Has is true for
// it and Read warns of a wrong type.
const nlohmann::json* RecordFields::Find(std::string_view key) const {
    if (!mRecord.is_object()) return nullptr;
    const auto it = mRecord.find(key);
    return it == mRecord.end() ? nullptr : &*it;
}

void RecordFields::WarnWrongType(std::string_view key, std::string_view expected) const {
    OrvaneLog::LogWarning(mRecordName, ".", key, " is not ", expected, ": the default is kept");
}

namespace {

// A whole JSON number within [min, max]; fractions, texts and numbers out of
// range are refused.
bool IntegerIn(const nlohmann::json& value, int64_t min, int64_t max, int64_t& number) {
    // Unsigned values are compared before the cast, because one above the int64_t maximum would
    // turn negative. This branch never looks at min, so it relies on callers passing a min of at
    // most 0 and a max that is not negative.
    if (value.is_number_unsigned()) {
        const uint64_t unsignedNumber = value.get<uint64_t>();
        if (unsignedNumber > static_cast<uint64_t>(max)) return false;
        number = static_cast<int64_t>(unsignedNumber);
        return true;
    }
    if (!value.is_number_integer()) return false;
    number = value.get<int64_t>();
    return number >= min && number <= max;
}

}  // namespace

bool RecordFields::ReadInteger(std::string_view key, int64_t min, int64_t max, int64_t& value) const {
    const nlohmann::json* stored = Find(key);
    if (stored == nullptr) return false;
    // IntegerIn can write its output and still refuse it, as with -1 when min is 0, so the result
    // lands in a local and value changes only on success.
    int64_t number = 0;
    if (!IntegerIn(*stored, min, max, number)) {
        WarnWrongType(key, "a whole number in range");
        return false;
    }
    value = number;
    return true;
}

bool RecordFields::Read(std::string_view key, int32_t& field) const {
    int64_t value = 0;
    if (!ReadInteger(key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value))
        return false;
    field = static_cast<int32_t>(value);
    return true;
}

bool RecordFields::Read(std::string_view key, int64_t& field) const {
    return ReadInteger(key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), field);
}

// The range check comes before the narrowing cast: 70000 exceeds 65535 and is refused with a
// warning, where the cast alone would give 4464.
bool RecordFields::Read(std::string_view key, uint16_t& field) const {
    int64_t value = 0;
    if (!ReadInteger(key, 0, std::numeric_limits<uint16_t>::max(), value)) return false;
    field = static_cast<uint16_t>(value);
    return true;
}

bool RecordFields::Read(std::string_view key, bool& field) const {
    const nlohmann::json* stored = Find(key);
    if (stored == nullptr) return false;
    if (!stored->is_boolean()) {
        WarnWrongType(key, "true or false");
        return false;
    }
    field = stored->get<bool>();
    return true;
}

bool RecordFields::Read(std::string_view key, std::string& field) const {
    const nlohmann::json* stored = Find(key);
    if (stored == nullptr) return false;
    if (!stored->is_string()) {
        WarnWrongType(key, "text");
        return false;
    }
    field = stored->get<std::string>();
    return true;
}

bool RecordFields::ReadWordList(const nlohmann::json& value, std::string_view key,
                                std::vector<std::string>& words) const {
    if (!value.is_array()) {
        WarnWrongType(key, "a list of texts");
        return false;
    }
    // Clearing waits until the value is known to be a list. From here the result is true even if
    // no entry is a text, so such a list gives an empty one.
    words.clear();
    for (const nlohmann::json& entry : value) {
        if (entry.is_string()) {
            words.push_back(entry.get<std::string>());
        } else {
            OrvaneLog::LogWarning(mRecordName, ".", key, " holds a ", entry.type_name(), " among its texts: skipped");
        }
    }
    return true;
}

bool RecordFields::Read(std::string_view key, std::vector<std::string>& field) const {
    const nlohmann::json* stored = Find(key);
    if (stored == nullptr) return false;
    std::vector<std::string> words;
    if (!ReadWordList(*stored, key, words)) return false;
    field = std::move(words);
    return true;
}

// The whole text must be consumed: "-3" gives -3, while "4x", "+4", " 4" and an empty text fail.
// On failure key may already hold a number, as 4 for "4x", so check the result before using it.
bool RecordFields::ParseIntKey(std::string_view text, int32_t& key) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, key);
    return !text.empty() && error == std::errc() && stop == end;
}

template <typename Value, typename ReadEntry>
bool RecordFields::ReadIntKeyMap(std::string_view key, std::map<int32_t, Value>& field, ReadEntry readEntry) const {
    const nlohmann::json* stored = Find(key);
    if (stored == nullptr) return false;
    if (!stored->is_object()) {
        WarnWrongType(key, "a map");
        return false;
    }
    // Collected apart and then moved over field, so earlier entries of field are replaced, not
    // merged, and an empty object empties it. Two keys with the same number, such as "04" and "4",
    // share one slot and the later one read wins.
    std::map<int32_t, Value> map;
    for (const auto& [text, value] : stored->items()) {
        int32_t number = 0;
        Value entry{};
        if (ParseIntKey(text, number) && readEntry(value, entry)) {
            map[number] = std::move(entry);
        } else {
            OrvaneLog::LogWarning(mRecordName, ".", key, " has a bad entry \"", text, "\": skipped");
        }
    }
    field = std::move(map);
    return true;
}

bool RecordFields::Read(std::string_view key, std::map<int32_t, int32_t>& field) const {
    return ReadIntKeyMap(key, field, [](const nlohmann::json& value, int32_t& entry) {
        int64_t number = 0;
        if (!IntegerIn(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), number))
            return false;
        entry = static_cast<int32_t>(number);
        return true;
    });
}

bool RecordFields::Read(std::string_view key, std::map<int32_t, std::string>& field) const {
    return ReadIntKeyMap(key, field, [](const nlohmann::json& value, std::string& entry) {
        if (!value.is_string()) return false;
        entry = value.get<std::string>();
        return true;
    });
}

bool RecordFields::Read(std::string_view key, std::map<int32_t, std::vector<std::string>>& field) const {
    // The key is captured so that ReadWordList can name the field in its warnings. A value that is
    // not a list is logged there and again as a bad entry, while a wrong item inside a list costs
    // just that item.
    return ReadIntKeyMap(key, field, [this, key](const nlohmann::json& value, std::vector<std::string>& entry) {
        return ReadWordList(value, key, entry);
    });
}

}  // namespace Orvane
