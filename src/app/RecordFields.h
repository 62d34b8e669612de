#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane {

// A forgiving view of one stored record (a JSON object of field name to
// value), for loading player data that may have been damaged or edited by
// hand. Each Read fills one field only when the stored value has the
// field's type and leaves the field as it was (its default) otherwise, so a
// record loads what it can, field by field, and nothing here throws.
//
// A value of the wrong type is logged as a warning with the record and field
// name; a missing field is normal (records grow over versions) and is not.
// Inside lists and maps, entries of the wrong type are skipped and the rest
// are kept.
//
// Integer-keyed maps are stored as JSON objects whose keys are the decimal
// numbers ("4": 2), written by IntKeyMapToJson.
class RecordFields {
public:
    // recordName only labels the warnings. A value that is not an object
    // reads as a record without fields (and is logged).
    RecordFields(const nlohmann::json& record, std::string recordName);

    bool IsObject() const { return mRecord.is_object(); }
    bool Has(std::string_view key) const;

    // Each returns true when the field took the stored value.
    bool Read(std::string_view key, int32_t& field) const;
    bool Read(std::string_view key, int64_t& field) const;
    bool Read(std::string_view key, uint16_t& field) const;
    bool Read(std::string_view key, bool& field) const;
    bool Read(std::string_view key, std::string& field) const;
    bool Read(std::string_view key, std::vector<std::string>& field) const;
    bool Read(std::string_view key, std::map<int32_t, int32_t>& field) const;
    bool Read(std::string_view key, std::map<int32_t, std::string>& field) const;
    bool Read(std::string_view key, std::map<int32_t, std::vector<std::string>>& field) const;

    template <typename Value>
    static nlohmann::json IntKeyMapToJson(const std::map<int32_t, Value>& map) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : map) object[std::to_string(key)] = value;
        return object;
    }

    // The stored form of a field: integer-keyed maps as above, everything
    // else as nlohmann writes it. Pairs with Read for a record's field list.
    template <typename Value>
    static nlohmann::json ToStored(const Value& value) {
        return value;
    }
    template <typename Value>
    static nlohmann::json ToStored(const std::map<int32_t, Value>& map) {
        return IntKeyMapToJson(map);
    }

    // The decimal text of a map key, or false when it is not a whole number
    // within 32 bits.
    static bool ParseIntKey(std::string_view text, int32_t& key);

private:
    // The stored value of key, or null when the record has no such field.
    const nlohmann::json* Find(std::string_view key) const;
    bool ReadInteger(std::string_view key, int64_t min, int64_t max, int64_t& value) const;
    void WarnWrongType(std::string_view key, std::string_view expected) const;
    bool ReadWordList(const nlohmann::json& value, std::string_view key, std::vector<std::string>& words) const;
    template <typename Value, typename ReadEntry>
    bool ReadIntKeyMap(std::string_view key, std::map<int32_t, Value>& field, ReadEntry readEntry) const;

    const nlohmann::json& mRecord;
    std::string mRecordName;
};

}  // namespace Orvane
