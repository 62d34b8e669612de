#pragma once

#include <array>

namespace Orvane::UI {

// The four looks of the game's screens: the light and the dark theme, each
// also with the colour-blind letter colours (which change the squares, the
// key corner marks, the result window's ribbon and info bar and the
// statistics window's share button and bars, nothing else).
enum class ThemeId { Light, Dark, ColorBlindLight, ColorBlindDark };

inline constexpr std::array<ThemeId, 4> ALL_THEMES{ThemeId::Light, ThemeId::Dark, ThemeId::ColorBlindLight,
                                                   ThemeId::ColorBlindDark};

constexpr bool IsDarkTheme(ThemeId theme) { return theme == ThemeId::Dark || theme == ThemeId::ColorBlindDark; }
constexpr bool IsColorBlindTheme(ThemeId theme) {
    return theme == ThemeId::ColorBlindLight || theme == ThemeId::ColorBlindDark;
}
constexpr ThemeId ThemeOf(bool dark, bool colorBlind) {
    if (colorBlind) return dark ? ThemeId::ColorBlindDark : ThemeId::ColorBlindLight;
    return dark ? ThemeId::Dark : ThemeId::Light;
}

}  // namespace Orvane::UI
