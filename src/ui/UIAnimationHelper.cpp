/*
 * Reads the number a text shows and tweens it by a given amount, writing prefix and rounded value
 * on each update. A shared map holds the running tween of each text, so that a new call can kill
 * the old one before starting its own.
 */
#include "ui/UIAnimationHelper.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/TweenShortcuts.h"

namespace Orvane::UI {

namespace {

// The running count of each text. A handle outliving its text is inactive,
// and killing it does nothing.
std::unordered_map<const Engine::Text*, Engine::Tween>& RunningCounts() {
    static std::unordered_map<const Engine::Text*, Engine::Tween> counts;
    return counts;
}

}  // namespace

std::optional<int64_t> UIAnimationHelper::ParseShownNumber(const std::string& shown, const std::string& prefix) {
    std::string digits = shown;
    if (!prefix.empty() && digits.compare(0, prefix.size(), prefix) == 0) digits.erase(0, prefix.size());
    std::erase(digits, ',');
    const size_t first = digits.find_first_not_of(' ');
    const size_t last = digits.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // Outer spaces go only now that some character is known to remain: with prefix "x", "x 1,250 "
    // becomes "1250".
    digits = digits.substr(first, last - first + 1);
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The whole rest must be a number that fits: "12a" or an overflow yields nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void UIAnimationHelper::TextRollAnim(Engine::Text* text, int64_t newNum, float dur, const std::string& prefix) {
    if (text == nullptr || text->GetGameObject() == nullptr) return;
    auto& counts = RunningCounts();
    if (auto running = counts.find(text); running != counts.end()) running->second.Kill();

    // newNum is added to what is shown, not to the old target: interrupting a count to 100 at 40
    // with 10 more ends at 50.
    const int64_t from = ParseShownNumber(text->GetText(), prefix).value_or(0);
    const int64_t to = from + newNum;
    auto show = [text, prefix](float value) {
        text->SetText(prefix + std::to_string(static_cast<int64_t>(std::llround(value))));
    };
    auto count = std::make_shared<Engine::Tween>(Engine::TweenShortcuts::Value(
        static_cast<float>(from), static_cast<float>(to), dur, show, text->GetGameObject()));
    count->OnKill([text, count] {
        auto& all = RunningCounts();
        // The comparison keeps an older count's callback from erasing the entry of a newer one.
        if (auto it = all.find(text); it != all.end() && it->second == *count) all.erase(it);
    });
    counts[text] = *count;
}

}  // namespace Orvane::UI
