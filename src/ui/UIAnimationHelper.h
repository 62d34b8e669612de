#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Orvane::UI {

// Small text animations shared by screens.
class UIAnimationHelper {
public:
    // Counts the number shown in text (after prefix; thousands separators
    // allowed; a text without a number counts from 0) up or down by
    // newNum over dur seconds, showing prefix + the number. A text runs one
    // count at a time: a new call on the same text replaces the running one
    // and starts from what it shows.
    static void TextRollAnim(Engine::Text* text, int64_t newNum, float dur, const std::string& prefix = {});

    // The number in shown after prefix, or nothing when there is none.
    static std::optional<int64_t> ParseShownNumber(const std::string& shown, const std::string& prefix);
};

}  // namespace Orvane::UI
