/*
 * Converts the player's settings to a JSON object and back by walking one list of keys and fields
 * with a different visitor for each direction. The strings in that list are the save format, so
 * after renaming one, the value in older saves is no longer found.
 */
#include "player/SettingData.h"

#include "app/RecordFields.h"

namespace Brickfold::Scripts::Proxies {

namespace {

// The one list of stored fields, shared by writing and reading.
template <typename Data, typename Visitor>
void VisitFields(Data& d, Visitor&& visit) {
    visit("soundOpened", d.soundOpened);
    visit("musicOpened", d.musicOpened);
    visit("darkMode", d.darkMode);
    visit("blindMode", d.blindMode);
    visit("hasNewAwards", d.hasNewAwards);
    visit("guessLetterCount", d.guessLetterCount);
    visit("selectLanguage", d.selectLanguage);
    visit("switchKeys", d.switchKeys);
    visit("multiColor", d.multiColor);
    visit("showEventGuide", d.showEventGuide);
    visit("hardMode", d.hardMode);
    visit("popNoti", d.popNoti);
    visit("reduceMotion", d.reduceMotion);
}

}  // namespace

nlohmann::json SettingData::ToJson() const {
    nlohmann::json stored = nlohmann::json::object();
    // Data is deduced as const SettingData here and as SettingData in FillFrom, so the same list
    // hands out read-only or writable references.
    VisitFields(*this, [&stored](const char* key, const auto& field) { stored[key] = field; });
    return stored;
}

void SettingData::FillFrom(const nlohmann::json& stored) {
    const Orvane::RecordFields fields(stored, "SettingData");
    VisitFields(*this, [&fields](const char* key, auto& field) { fields.Read(key, field); });
}

}  // namespace Brickfold::Scripts::Proxies
