// The palette: a colour and a sprite for every role in every theme, the
// named colours at their values, the themed sprite pairs the right way
// round, and board dividers that show on the dark background.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ConstDefine.h"
#include "core/ThemePalette.h"

namespace {

using Brickfold::Scripts::ConstDefine;
using Orvane::UI::ALL_THEMES;
using Orvane::UI::ColorRole;
using Orvane::UI::SpriteRole;
using Orvane::UI::ThemeId;
using Orvane::UI::ThemePalette;

// The label is for failure messages only. The last return serves a value outside the four
// enumerators, which would otherwise run off the end of the function.
std::string Name(ThemeId theme) {
    switch (theme) {
        case ThemeId::Light: return "light";
        case ThemeId::Dark: return "dark";
        case ThemeId::ColorBlindLight: return "colour-blind light";
        case ThemeId::ColorBlindDark: return "colour-blind dark";
    }
    return "?";
}

// The size test has to come first: both sizes are unsigned, so with a shorter text the difference
// would wrap to a huge position and compare would throw. For "tex_gray_d" and "_d" the comparison
// starts at 10 - 2 = 8.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Relative luminance and contrast ratio of two opaque sRGB colours.
double Luminance(const Engine::Color& c) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it. A channel
    // of 0.08 lies above 0.04045 and becomes about 0.0072.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part, hence the
    // limit to opaque colours.
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Putting the larger luminance on top makes the order of the arguments irrelevant. The result runs
// from 1 for equal luminance to 21 for white on black (1.05 / 0.05), and the added 0.05 keeps the
// divisor above zero for black.
double Contrast(const Engine::Color& a, const Engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The roles are reached by casting 0 up to the count, so the check relies on the enum values
// running from 0 without gaps.
TEST(ThemePaletteTest, EveryRoleHasAnOpaqueColourAndASpriteInEveryTheme) {
    for (ThemeId theme : ALL_THEMES) {
        for (size_t i = 0; i < Orvane::UI::COLOR_ROLE_COUNT; ++i) {
            const Engine::Color c = ThemePalette::Color(static_cast<ColorRole>(i), theme);
            for (float channel : {c.r, c.g, c.b}) EXPECT_TRUE(channel >= 0 && channel <= 1) << Name(theme) << " " << i;
            EXPECT_EQ(c.a, 1.0f) << Name(theme) << " colour " << i;
        }
        for (size_t i = 0; i < Orvane::UI::SPRITE_ROLE_COUNT; ++i)
            EXPECT_FALSE(ThemePalette::Sprite(static_cast<SpriteRole>(i), theme).empty()) << Name(theme) << " " << i;
    }
}

TEST(ThemePaletteTest, ThemedSpritesEndInTheirThemesSuffix) {
    for (size_t i = 0; i < Orvane::UI::SPRITE_ROLE_COUNT; ++i) {
        const auto role = static_cast<SpriteRole>(i);
        // The bubble's two names say what they look like, not their theme.
        if (role == SpriteRole::Bubble) continue;
        // The guide shows the light orange and blue tiles in both shades.
        if (role == SpriteRole::GuideInPlaceTile || role == SpriteRole::GuideElsewhereTile) continue;
        const std::string light = ThemePalette::Sprite(role, ThemeId::Light);
        // A role with one name for both shades has no suffix to test. Comparing the light and dark
        // names finds such roles without a list to maintain.
        if (light == ThemePalette::Sprite(role, ThemeId::Dark)) continue;
        for (ThemeId theme : ALL_THEMES) {
            // The suffix follows the shade alone, so the colour-blind dark theme must give "_d"
            // names just as the dark one does.
            const std::string suffix = Orvane::UI::IsDarkTheme(theme) ? "_d" : "_l";
            EXPECT_TRUE(EndsWith(ThemePalette::Sprite(role, theme), suffix))
                << ThemePalette::Sprite(role, theme) << " in the " << Name(theme) << " theme";
        }
    }
}

TEST(ThemePaletteTest, NamedColoursKeepTheirValues) {
    struct Case {
        ColorRole role;
        ThemeId theme;
        // Three numbers set red, green and blue; alpha is left to the default of Engine::Color.
        Engine::Color expected;
    };
    const Case cases[] = {
        {ColorRole::KeyBackground, ThemeId::Light, {1, 1, 1}},
        {ColorRole::KeyBackground, ThemeId::Dark, {0.85f, 0.85f, 0.85f}},
        {ColorRole::KeyboardPanel, ThemeId::Light, {0.756f, 0.847f, 0.93f}},
        {ColorRole::KeyboardPanel, ThemeId::ColorBlindDark, {0.3f, 0.3f, 0.3f}},
        {ColorRole::GapLine, ThemeId::Light, {0.858f, 0.89f, 0.95f}},
        {ColorRole::TypedLetter, ThemeId::Dark, {0.85f, 0.85f, 0.85f}},
        {ColorRole::AbsentState, ThemeId::ColorBlindLight, {0.196f, 0.207f, 0.329f}},
        {ColorRole::ElsewhereState, ThemeId::Dark, {0.968f, 0.78f, 0.321f}},
        {ColorRole::ElsewhereState, ThemeId::ColorBlindDark, {0.488f, 0.703f, 0.91f}},
        {ColorRole::InPlaceState, ThemeId::Light, {0.498f, 0.662f, 0.356f}},
        {ColorRole::InPlaceState, ThemeId::ColorBlindLight, {0.938f, 0.406f, 0.203f}},
        {ColorRole::AbsentLetter, ThemeId::Light, {0.48235294f, 0.47843137f, 0.47843137f}},
        {ColorRole::AbsentLetter, ThemeId::Dark, {0.55f, 0.55f, 0.55f}},
        {ColorRole::KeyEmptyCorner, ThemeId::Dark, {0.84f, 0.82f, 0.82f}},
        {ColorRole::ScreenBackground, ThemeId::Dark, {0.08f, 0.08f, 0.08f}},
        {ColorRole::ModeButtonOther, ThemeId::Dark, {0.25882354f, 0.2627451f, 0.33333334f}},
        {ColorRole::ResultCard, ThemeId::Light, {0.2f, 0.66f, 1}},
        {ColorRole::ResultCard, ThemeId::ColorBlindDark, {0.17f, 0.17f, 0.27f}},
        {ColorRole::ResultBiasBar, ThemeId::Dark, {0.25f, 0.53f, 0.94f}},
        {ColorRole::ResultGuessInfo, ThemeId::Light, {0.6f, 0.87f, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThemePalette::Color(c.role, c.theme), c.expected)
            << "role " << static_cast<int>(c.role) << " in the " << Name(c.theme) << " theme";
    // The shared constants and the palette agree.
    EXPECT_EQ(ThemePalette::Color(ColorRole::KeyBackground, ThemeId::Dark), ConstDefine::KEYBOARD_DARK_COLOR);
    // The state number is also the index into both shared arrays, so their order and that of
    // StateColor have to change together.
    for (int state = 0; state < 3; ++state) {
        EXPECT_EQ(ThemePalette::StateColor(state, ThemeId::Light), ConstDefine::WORD_COLORS[state]) << state;
        EXPECT_EQ(ThemePalette::StateColor(state, ThemeId::ColorBlindDark), ConstDefine::WORD_COLORS_BLIND[state])
            << state;
    }
}

// Each colour-blind theme is compared with the plain theme of the same shade. A further role that
// is meant to differ has to join the exceptions below.
TEST(ThemePaletteTest, ColourBlindThemesChangeOnlyTheLetterColoursAndTheirSprites) {
    for (size_t i = 0; i < Orvane::UI::COLOR_ROLE_COUNT; ++i) {
        const auto role = static_cast<ColorRole>(i);
        // AbsentState is not skipped, so its colour must be the same with and without the
        // colour-blind look.
        if (role == ColorRole::ElsewhereState || role == ColorRole::InPlaceState) continue;
        // The guide's bands change with the letter colours they explain,
        // the statistics share button has its own colour-blind colour.
        if (role == ColorRole::GuideTitle || role == ColorRole::GuideBottom ||
            role == ColorRole::StatisticsShareButton)
            continue;
        EXPECT_EQ(ThemePalette::Color(role, ThemeId::ColorBlindLight), ThemePalette::Color(role, ThemeId::Light)) << i;
        EXPECT_EQ(ThemePalette::Color(role, ThemeId::ColorBlindDark), ThemePalette::Color(role, ThemeId::Dark)) << i;
    }
    // The order is that of the letter states: gray, then blue as for ElsewhereState, then orange
    // as for InPlaceState. The parentheses round the expected array keep the macro from splitting
    // it at its commas.
    EXPECT_EQ(ThemePalette::SquareSprites(ThemeId::ColorBlindDark),
              (std::array<std::string, 3>{"tex_gray_d", "tex_blue_d", "tex_orange_d"}));
    EXPECT_EQ(ThemePalette::Sprite(SpriteRole::ResultTitleRibbon, ThemeId::ColorBlindLight), "tex_best_title_bg_l");
    EXPECT_EQ(ThemePalette::Sprite(SpriteRole::ResultInfoBar, ThemeId::ColorBlindDark), "tex_win_blue_d");
    // The statistics share button: its own colour in each look.
    EXPECT_EQ(ThemePalette::Color(ColorRole::StatisticsShareButton, ThemeId::Light), (Engine::Color{0.26f, 0.53f, 0.93f}));
    EXPECT_EQ(ThemePalette::Color(ColorRole::StatisticsShareButton, ThemeId::Dark), (Engine::Color{0.49f, 0.67f, 0.33f}));
    for (ThemeId theme : {ThemeId::ColorBlindLight, ThemeId::ColorBlindDark})
        EXPECT_EQ(ThemePalette::Color(ColorRole::StatisticsShareButton, theme), (Engine::Color{0.94f, 0.41f, 0.2f}));
}

TEST(ThemePaletteTest, DarkBoardDividersStandOutFromTheBackground) {
    for (ThemeId theme : {ThemeId::Dark, ThemeId::ColorBlindDark}) {
        // For the background {0.08, 0.08, 0.08}, a luminance of about 0.0072 asks for a line of at
        // least 3 * 0.0572 - 0.05, or about 0.122, which is a grey of roughly 0.38.
        const Engine::Color line = ThemePalette::Color(ColorRole::GapLine, theme);
        // The line must pass against both backgrounds, so lightening either one can fail the test
        // with GapLine unchanged.
        for (ColorRole behind : {ColorRole::ScreenBackground, ColorRole::ScreenBackgroundAtCreation})
            EXPECT_GE(Contrast(line, ThemePalette::Color(behind, theme)), 3.0) << Name(theme);
    }
}

}  // namespace
