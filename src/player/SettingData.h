#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace Brickfold::Scripts::Proxies {

// The player's settings. Plain data owned by UserProxy, stored as one JSON
// object under the field names.
class SettingData {
public:
    bool soundOpened = true;
    bool musicOpened = false;
    bool darkMode = false;
    // Colour-blind colours.
    bool blindMode = false;
    // A new event award waits to be seen.
    bool hasNewAwards = false;
    // Word length, 4 to 6; no screen changes it.
    int32_t guessLetterCount = 5;
    // Word language index (0 English); no screen changes it.
    int32_t selectLanguage = 0;
    // Enter and Delete swap places on the keyboard.
    bool switchKeys = false;
    // Keys show their state per board in four corners.
    bool multiColor = false;
    // The event help has been shown.
    bool showEventGuide = false;
    bool hardMode = false;
    // Screens keep their colour changes and drop their movement.
    bool reduceMotion = false;
    // The notification permission has been asked for.
    bool popNoti = false;

    nlohmann::json ToJson() const;
    // Takes every field the stored value holds with the right type; the
    // others keep their current values. Never throws.
    void FillFrom(const nlohmann::json& stored);
};

}  // namespace Brickfold::Scripts::Proxies
