/*
 * Reads typed values out of one JSON object and reports a bad one with its place in the document.
 * Getters look the key up through Find, where null means absent, then check the type and, for
 * numbers, the range before converting. Vectors and colours share GetNumbers, which checks the
 * array's length and elements. The view keeps a reference to the JSON value, so that value must
 * outlive it.
 */
#include "engine/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/JsonDocument.h"

namespace Engine {

namespace {

// A number a float holds (an int-sized or larger double would lose only
// precision; one beyond the float range would become infinite).
bool FitsFloat(const nlohmann::json& value) {
    // Integers pass unchecked: even the largest 64-bit one, about 1.8e19, is far below the float
    // limit of about 3.4e38.
    if (!value.is_number_float()) return true;
    const double number = value.get<double>();
    // A value such as 1e39 is a finite double but still too large for a float.
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

// The value must already be known to be an integer. Unsigned ones are compared as unsigned,
// because 18446744073709551615 read as int64_t would become -1 and pass.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    const int64_t number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Static, so that GetArray can return a reference that stays valid after the call.
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& value, std::string pointer) : mJson(value), mPointer(std::move(pointer)) {
    if (!mJson.is_object()) throw JsonFieldError(mPointer, "expected an object");
}

nlohmann::json JsonFields::ParseDocument(std::string_view text) {
    JsonDocument::Error error;
    std::optional<nlohmann::json> document = JsonDocument::Parse(text, error);
    if (!document) throw JsonFieldError("", error.message);
    return std::move(*document);
}

// Works in a single pass, so the '~' written for a slash is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string JsonFields::EscapePointerPart(std::string_view part) {
    std::string out;
    out.reserve(part.size());
    for (char c : part) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonFields::PointerOf(std::string_view key) const { return mPointer + "/" + EscapePointerPart(key); }

void JsonFields::Fail(std::string_view key, const std::string& message) const {
    throw JsonFieldError(PointerOf(key), message);
}

// A key whose value is JSON null counts as present, so the typed getters reject it instead of
// using the fallback.
const nlohmann::json* JsonFields::Find(std::string_view key) const {
    const auto it = mJson.find(key);
    return it == mJson.end() ? nullptr : &*it;
}

bool JsonFields::Has(std::string_view key) const { return Find(key) != nullptr; }

bool JsonFields::GetBool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(key, "expected true or false");
    return value->get<bool>();
}

float JsonFields::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(key, "expected a number");
    // Checked before the conversion, which could not represent such a number.
    if (!FitsFloat(*value)) Fail(key, "number out of range");
    return value->get<float>();
}

int JsonFields::GetInt(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    // The test is on the stored type, not the value: 3.0 is parsed as a floating-point number and
    // is refused.
    if (!value->is_number_integer()) Fail(key, "expected a whole number");
    if (!FitsInt(*value)) Fail(key, "whole number out of range");
    return value->get<int>();
}

std::string JsonFields::GetString(std::string_view key, std::string fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) Fail(key, "expected a string");
    return value->get<std::string>();
}

// Absent and empty are reported differently; a value of another type already fails inside
// GetString.
std::string JsonFields::RequireString(std::string_view key) const {
    if (!Has(key)) Fail(key, "missing");
    std::string value = GetString(key);
    if (value.empty()) Fail(key, "must not be empty");
    return value;
}

std::vector<float> JsonFields::GetNumbers(std::string_view key, size_t minCount, size_t maxCount) const {
    // The key must exist, since the result of Find is dereferenced unchecked; callers test Has
    // first.
    const nlohmann::json& value = *Find(key);
    const std::string expected = minCount == maxCount
                                     ? "expected an array of " + std::to_string(minCount) + " numbers"
                                     : "expected an array of " + std::to_string(minCount) + " to " +
                                           std::to_string(maxCount) + " numbers";
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) Fail(key, expected);
    std::vector<float> numbers;
    for (size_t i = 0; i < value.size(); ++i) {
        // The index is added to the pointer, so a bad second element of "size" is reported at
        // ".../size/1".
        if (!value[i].is_number()) throw JsonFieldError(PointerOf(key) + "/" + std::to_string(i), "expected a number");
        if (!FitsFloat(value[i]))
            throw JsonFieldError(PointerOf(key) + "/" + std::to_string(i), "number out of range");
        numbers.push_back(value[i].get<float>());
    }
    return numbers;
}

Vec2 JsonFields::GetVec2(std::string_view key, Vec2 fallback) const {
    if (!Has(key)) return fallback;
    const std::vector<float> n = GetNumbers(key, 2, 2);
    return {n[0], n[1]};
}

Vec3 JsonFields::GetVec3(std::string_view key, Vec3 fallback) const {
    if (!Has(key)) return fallback;
    const std::vector<float> n = GetNumbers(key, 2, 3);
    // With a fallback z of 5, [1, 2] gives (1, 2, 5).
    return {n[0], n[1], n.size() == 3 ? n[2] : fallback.z};
}

Color JsonFields::GetColor(std::string_view key, Color fallback) const {
    if (!Has(key)) return fallback;
    const std::vector<float> n = GetNumbers(key, 3, 4);
    for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] < 0 || n[i] > 1)
            throw JsonFieldError(PointerOf(key) + "/" + std::to_string(i), "expected a number from 0 to 1");
    }
    // Three numbers give an opaque colour; the fallback's alpha is not used.
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

// The result refers into the document or to the shared empty array, so it must not be kept longer
// than the document.
const nlohmann::json& JsonFields::GetArray(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return EmptyArray();
    if (!value->is_array()) Fail(key, "expected an array");
    return *value;
}

void JsonFields::RejectUnknownKeys(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : mJson.items()) {
        // Names must match exactly, including case. Objects iterate in key order by default, so
        // with "zeta" and "alpha" both unknown, "alpha" is reported.
        if (std::find(known.begin(), known.end(), std::string_view(key)) == known.end()) Fail(key, "unknown field");
    }
}

}  // namespace Engine
