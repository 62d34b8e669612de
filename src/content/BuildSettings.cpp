/*
 * Reads the build's JSON file into a map of text values and answers lookups from it. Main reads
 * the file on first use and keeps one shared instance; overrides live in a separate map and are
 * laid over that instance. Numbers and switches are stored as text and converted only when GetInt
 * or GetBool asks.
 */
#include "content/BuildSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/TextAsset.h"

namespace Brickfold {

namespace {

// Empty until the first read. A missing or malformed file still fills it, with no values, so Main
// does not try the file again on each call.
std::optional<BuildSettings>& Loaded() {
    static std::optional<BuildSettings> settings;
    return settings;
}

std::map<std::string, std::string, std::less<>>& Overrides() {
    static std::map<std::string, std::string, std::less<>> overrides;
    return overrides;
}

BuildSettings ReadFromAssets() {
    const char* path = BrickfoldConst::Res::BUILD_SETTINGS;
    const auto text = Engine::AssetStore::Main().Load<Engine::TextAsset>(path, Engine::AssetKind::Text);
    if (text == nullptr) {
        Orvane::OrvaneLog::LogError("BuildSettings: ", path, " is missing; the build has no links or identifiers");
        return {};
    }
    return BuildSettings::Parse(text->GetText(), path);
}

}  // namespace

const BuildSettings& BuildSettings::Main() {
    if (!Loaded()) Reload();
    return *Loaded();
}

void BuildSettings::Reload() {
    Loaded() = ReadFromAssets();
    // The assignment above replaced the whole map, so the overrides must be laid on again after
    // it.
    for (const auto& [key, value] : Overrides()) Loaded()->mValues[key] = value;
}

void BuildSettings::SetOverride(const std::string& key, const std::string& value) {
    Overrides()[key] = value;
    if (Loaded()) Loaded()->mValues[key] = value;
}

void BuildSettings::ClearOverrides() {
    Overrides().clear();
    // An override has overwritten the file's value in the map, so only reading the file again
    // brings that value back.
    if (Loaded()) Reload();
}

BuildSettings BuildSettings::Parse(std::string_view json, std::string_view source) {
    BuildSettings settings;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the error branch below.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        Orvane::OrvaneLog::LogError("BuildSettings: ", source, " is not a JSON object");
        return settings;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            settings.mValues[key] = value.get<std::string>();
        else
            Orvane::OrvaneLog::LogError("BuildSettings: ", source, ": \"", key, "\" is not a text value");
    }
    return settings;
}

std::string BuildSettings::Get(std::string_view key) const {
    const auto it = mValues.find(key);
    if (it != mValues.end()) return it->second;
    Orvane::OrvaneLog::LogWarning("BuildSettings: this build has no \"", key, "\"");
    return {};
}

bool BuildSettings::Has(std::string_view key) const { return mValues.find(key) != mValues.end(); }

int BuildSettings::GetInt(std::string_view key, int fallback) const {
    // Checked first so that an absent key gives the fallback without the warning Get would log.
    if (!Has(key)) return fallback;
    const std::string text = Get(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12s" stops at the s and gives the
    // fallback, as do "" and " 12".
    if (error == std::errc() && end == text.data() + text.size()) return value;
    Orvane::OrvaneLog::LogWarning("BuildSettings: \"", key, "\" is not a whole number");
    return fallback;
}

bool BuildSettings::GetBool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const std::string text = Get(key);
    // The match is exact: "True" or "1" gets the warning and the fallback.
    if (text == "true") return true;
    if (text == "false") return false;
    Orvane::OrvaneLog::LogWarning("BuildSettings: \"", key, "\" is neither true nor false");
    return fallback;
}

}  // namespace Brickfold
