#include "content/BuildSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/TextAsset.h"

namespace Brickfold {

namespace {

std::optional<BuildSettings>& Loaded() {
    static std::optional<BuildSettings> settings;
    return settings;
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
    if (!Loaded()) Loaded() = ReadFromAssets();
    return *Loaded();
}

void BuildSettings::Reload() { Loaded() = ReadFromAssets(); }

BuildSettings BuildSettings::Parse(std::string_view json, std::string_view source) {
    BuildSettings settings;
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

}  // namespace Brickfold
