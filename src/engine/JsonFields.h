#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonFieldError.h"
#include "engine/Math.h"

namespace Engine {

// A typed, strict view of one JSON object of a content file. Each getter
// returns the fallback when the key is absent and throws JsonFieldError,
// naming the exact place, when the value has the wrong shape or a number
// does not fit the asked type (an int, a float).
class JsonFields {
public:
    // Throws when value is not an object.
    JsonFields(const nlohmann::json& value, std::string pointer);

    const nlohmann::json& Json() const { return mJson; }
    const std::string& Pointer() const { return mPointer; }
    // The pointer of a key of this object.
    std::string PointerOf(std::string_view key) const;

    bool Has(std::string_view key) const;

    bool GetBool(std::string_view key, bool fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    // A string that must be present and not empty.
    std::string RequireString(std::string_view key) const;
    Vec2 GetVec2(std::string_view key, Vec2 fallback) const;
    // Two numbers leave z at the fallback's z.
    Vec3 GetVec3(std::string_view key, Vec3 fallback) const;
    // [r, g, b] or [r, g, b, a], each from 0 to 1.
    Color GetColor(std::string_view key, Color fallback) const;
    // A string that must be one of the given names.
    template <typename E>
    E GetEnum(std::string_view key, E fallback, std::initializer_list<std::pair<std::string_view, E>> names) const {
        if (!Has(key)) return fallback;
        const std::string value = GetString(key);
        for (const auto& [name, e] : names)
            if (name == value) return e;
        std::string known;
        for (const auto& [name, e] : names) known += (known.empty() ? "" : ", ") + std::string(name);
        Fail(key, "unknown value \"" + value + "\" (expected one of " + known + ")");
    }

    // The array under key (empty when absent); throws when it is not one.
    const nlohmann::json& GetArray(std::string_view key) const;

    // Throws for the first key not in the list, so a misspelt field is
    // reported instead of silently ignored.
    void RejectUnknownKeys(std::initializer_list<std::string_view> known) const;

    [[noreturn]] void Fail(std::string_view key, const std::string& message) const;

    // Parses a whole content file (see JsonDocument); a syntax error, a
    // number too large for a double or too deep a nesting throws
    // JsonFieldError at the document ("/") with the line and column in the
    // message.
    static nlohmann::json ParseDocument(std::string_view text);

    // A JSON pointer part with '~' and '/' escaped.
    static std::string EscapePointerPart(std::string_view part);

private:
    const nlohmann::json* Find(std::string_view key) const;
    std::vector<float> GetNumbers(std::string_view key, size_t minCount, size_t maxCount) const;

    const nlohmann::json& mJson;
    std::string mPointer;
};

}  // namespace Engine
