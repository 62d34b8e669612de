/*
 * Answers which colour or sprite name a screen role takes in a theme, by indexing one of two
 * constant tables with the role and then picking one of the row's four values with the theme.
 * Small helper functions fill those four values from one, two or four arguments, so a row spells
 * out only the differences that matter to it. Because the enum value itself is the index, the rows
 * must stand in the order of the enums, which the build checks. Letter states 0 to 2 are first
 * turned into roles by two short lists and then take the same lookup. Nothing here changes at run
 * time.
 */
#include "core/ThemePalette.h"

#include "app/ConstDefine.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::ConstDefine;
using Engine::Color;

// One value per theme, in the order of ThemeId.
template <typename T>
struct Themed {
    // The helpers below fill these fields by position and all four have the same type, so
    // reordering them would swap the themes' values without a build error.
    T light, dark, colorBlindLight, colorBlindDark;

    // Returns a reference into the row itself, so it stays valid as long as the row does; the
    // tables below live for the whole run.
    constexpr const T& For(ThemeId theme) const {
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a theme is added.
        switch (theme) {
            case ThemeId::Light: return light;
            case ThemeId::Dark: return dark;
            case ThemeId::ColorBlindLight: return colorBlindLight;
            case ThemeId::ColorBlindDark: return colorBlindDark;
        }
        // Reached only by a value that is none of the four themes, for example one cast from a bad
        // number; it is shown as the light theme.
        return light;
    }
};

// The same in every theme; by light or dark alone; or all four apart.
template <typename T>
constexpr Themed<T> Same(T value) { return {value, value, value, value}; }
// The colour-blind themes repeat the ordinary pair: ByShade("tex_key_l", "tex_key_d") gives
// "tex_key_d" for both Dark and ColorBlindDark.
template <typename T>
constexpr Themed<T> ByShade(T light, T dark) { return {light, dark, light, dark}; }
// For rows where colour-blind mode changes the value. Passing the same value for light and dark of
// a pair makes the row depend on colour-blindness alone, as the letter state colours do.
template <typename T>
constexpr Themed<T> ByShadeAndBlindness(T light, T dark, T colorBlindLight, T colorBlindDark) {
    return {light, dark, colorBlindLight, colorBlindDark};
}

// The role is not used by the lookup, which goes by position; it is there so that the build can
// compare each row's position with its role.
struct ColorRow {
    ColorRole role;
    Themed<Color> color;
};

// Built like ColorRow, with the same field name for the role, because one template checks both
// tables. The names are string literals, so the rows own no memory and can be constant
// expressions.
struct SpriteRow {
    SpriteRole role;
    Themed<const char*> name;
};

constexpr Color WHITE = Color::White();
constexpr Color BLACK = Color::Black();
// What the dark bubble sprite would show, for a bubble whose sprite is not
// in the atlas.
constexpr Color BUBBLE_DARK_WITHOUT_SPRITE{0.15f, 0.15f, 0.15f};
// Used for the dark theme's tip bubble with and without its sprite. The light theme needs two
// values instead: white leaves its dark sprite as drawn, but as a plain colour it would hide the
// white tip text, so the row without a sprite takes the dark grey above.
constexpr Color TIP_BUBBLE_DARK{0.9f, 0.9f, 0.9f};
// The dark dialogs' title and body text, also the event map's on its
// near-black screen and dark progress plate (over 9:1 and 7:1 there).
constexpr Color TITLE_ON_DARK{0.95f, 0.95f, 0.97f};
constexpr Color TEXT_ON_DARK{0.74f, 0.74f, 0.78f};
// The statistics labels' grey: the lightest that still reads on white (5:1).
constexpr Color LABEL_ON_LIGHT{0.4f, 0.43f, 0.5f};

// The position of a row is its lookup key, so a new role needs its row at the same place as in the
// enum. Reading GuideTitle as an example: Light gives the first value {0.26, 0.53, 0.93}, Dark the
// second {0.5, 0.66, 0.36}, and both colour-blind themes {0.94, 0.41, 0.2}.
constexpr ColorRow COLORS[] = {
    {ColorRole::SpriteAsDrawn, Same(WHITE)},
    {ColorRole::ScreenBackground, ByShade(WHITE, Color{0.08f, 0.08f, 0.08f})},
    {ColorRole::ScreenBackgroundAtCreation, ByShade(WHITE, BLACK)},
    {ColorRole::GapLine, ByShade(ConstDefine::LIGHT_GAP_LINE_COLOR, ThemePalette::DARK_GAP_LINE_VISIBLE_COLOR)},
    {ColorRole::KeyboardPanel, ByShade(ConstDefine::LIGHT_KEYBOARD_COLOR, ConstDefine::DARK_KEYBOARD_COLOR)},
    {ColorRole::BackToMapButton, ByShade(Color{0.25f, 0.53f, 0.94f}, Color{0.39f, 0.39f, 0.44f})},
    {ColorRole::EventCaption, ByShade(BLACK, Color{0.67f, 0.66f, 0.69f})},
    {ColorRole::ModeButtonSelected, Same(Color{0.16862746f, 0.8156863f, 0.64705884f})},
    {ColorRole::ModeButtonSelectedText, Same(WHITE)},
    {ColorRole::ModeButtonOther,
     ByShade(Color{0.84705883f, 0.8745098f, 0.8980392f}, Color{0.25882354f, 0.2627451f, 0.33333334f})},
    {ColorRole::ModeButtonOtherText,
     ByShade(Color{0.3019608f, 0.3137255f, 0.33333334f}, Color{0.6666667f, 0.6627451f, 0.69411767f})},
    {ColorRole::TipBubble, ByShade(WHITE, TIP_BUBBLE_DARK)},
    {ColorRole::TipBubbleWithoutSprite, ByShade(BUBBLE_DARK_WITHOUT_SPRITE, TIP_BUBBLE_DARK)},
    {ColorRole::TipText, ByShade(WHITE, BLACK)},
    {ColorRole::AnswerBubble, Same(WHITE)},
    {ColorRole::AnswerBubbleWithoutSprite, ByShade(BUBBLE_DARK_WITHOUT_SPRITE, WHITE)},
    {ColorRole::AnswerText, ByShade(WHITE, BLACK)},

    {ColorRole::KeyBackground, ByShade(ConstDefine::KEYBOARD_LIGHT_COLOR, ConstDefine::KEYBOARD_DARK_COLOR)},
    {ColorRole::KeyLetter, Same(BLACK)},
    {ColorRole::KeyEmptyCorner, Same(Color{0.84f, 0.82f, 0.82f})},
    {ColorRole::KeyGreyedLetter, Same(Color{0.55f, 0.55f, 0.55f})},
    {ColorRole::KeyMarkedLetter, Same(WHITE)},
    {ColorRole::KeyLetterOutline, Same(BLACK)},

    {ColorRole::AbsentState, Same(ConstDefine::NOT_IN_WORD_COLOR)},
    {ColorRole::ElsewhereState, ByShadeAndBlindness(ConstDefine::IN_WORD_WRONG_POS, ConstDefine::IN_WORD_WRONG_POS,
                                                    ConstDefine::IN_WORD_WRONG_POS_BLIND,
                                                    ConstDefine::IN_WORD_WRONG_POS_BLIND)},
    {ColorRole::InPlaceState, ByShadeAndBlindness(ConstDefine::IN_WORD_RIGHT_POS, ConstDefine::IN_WORD_RIGHT_POS,
                                                  ConstDefine::IN_WORD_RIGHT_POS_BLIND,
                                                  ConstDefine::IN_WORD_RIGHT_POS_BLIND)},

    {ColorRole::TypedLetter, ByShade(BLACK, ConstDefine::KEYBOARD_DARK_COLOR)},
    {ColorRole::AbsentLetter, ByShade(Color{0.48235294f, 0.47843137f, 0.47843137f}, Color{0.55f, 0.55f, 0.55f})},
    {ColorRole::FoundLetter, ByShade(BLACK, WHITE)},
    {ColorRole::BlankSquareWithoutSprite, ByShade(Color{0.9f, 0.91f, 0.93f}, Color{0.2f, 0.2f, 0.22f})},

    {ColorRole::ResultCard, ByShade(Color{0.2f, 0.66f, 1.0f}, Color{0.17f, 0.17f, 0.27f})},
    {ColorRole::ResultBiasBar, ByShade(Color{0.19f, 0.92f, 0.9f}, Color{0.25f, 0.53f, 0.94f})},
    {ColorRole::ResultGuessInfo, ByShade(Color{0.6f, 0.87f, 1.0f}, Color{0.36f, 0.44f, 0.28f})},
    {ColorRole::SolvedPlateWithoutSprite, Same(ConstDefine::IN_WORD_RIGHT_POS)},
    {ColorRole::UnsolvedPlateWithoutSprite, Same(Color{0.85f, 0.33f, 0.31f})},
    // Dark on the bright light card, white on the dark one.
    {ColorRole::ResultHint, ByShade(Color{0.06f, 0.08f, 0.1f}, WHITE)},

    {ColorRole::DialogCard, ByShade(WHITE, Color{0.16f, 0.16f, 0.19f})},
    {ColorRole::DialogTitle, ByShade(Color{0.13f, 0.13f, 0.15f}, TITLE_ON_DARK)},
    {ColorRole::DialogText, ByShade(Color{0.3f, 0.3f, 0.33f}, TEXT_ON_DARK)},
    {ColorRole::DialogDivider, ByShade(Color{0.9f, 0.91f, 0.94f}, Color{0.26f, 0.26f, 0.3f})},
    {ColorRole::ToggleTrackOff, ByShade(Color{0.84f, 0.86f, 0.9f}, Color{0.33f, 0.34f, 0.4f})},
    // A switch that is on takes the in-place colour of the letters.
    {ColorRole::ToggleTrackOn, Same(ConstDefine::IN_WORD_RIGHT_POS)},
    {ColorRole::GuideTitle, ByShadeAndBlindness(Color{0.26f, 0.53f, 0.93f}, Color{0.5f, 0.66f, 0.36f},
                                                Color{0.94f, 0.41f, 0.2f}, Color{0.94f, 0.41f, 0.2f})},
    {ColorRole::GuideBottom, ByShadeAndBlindness(Color{0.26f, 0.53f, 0.93f}, Color{0.5f, 0.66f, 0.36f}, WHITE, WHITE)},
    {ColorRole::StatisticsCard, ByShade(WHITE, Color{0.17f, 0.17f, 0.27f})},
    {ColorRole::StatisticsText, ByShade(Color{0.13f, 0.15f, 0.2f}, WHITE)},
    {ColorRole::StatisticsLabel, ByShade(LABEL_ON_LIGHT, Color{0.72f, 0.74f, 0.82f})},
    {ColorRole::StatisticsShareButton, ByShadeAndBlindness(Color{0.26f, 0.53f, 0.93f}, Color{0.49f, 0.67f, 0.33f},
                                                           Color{0.94f, 0.41f, 0.2f}, Color{0.94f, 0.41f, 0.2f})},
    {ColorRole::StatisticsPanel, ByShade(Color{0.92f, 0.95f, 0.99f}, Color{0.24f, 0.24f, 0.36f})},
    {ColorRole::EventMapBackground, ByShade(WHITE, Color{0.08f, 0.08f, 0.08f})},
    {ColorRole::EventMapText, ByShade(BLACK, TITLE_ON_DARK)},
    {ColorRole::EventMapTimer, ByShade(LABEL_ON_LIGHT, TEXT_ON_DARK)},
    {ColorRole::EventMapClose, ByShade(Color{0.25f, 0.53f, 0.94f}, Color{0.62f, 0.64f, 0.7f})},
    {ColorRole::EventPlayButton, Same(Color{0.25f, 0.53f, 0.93f})},
    {ColorRole::EventPlayButtonRv, Same(Color{0.98f, 0.74f, 0.1f})},
    {ColorRole::EventCardPlaceholder, ByShade(Color{0.86f, 0.9f, 0.97f}, Color{0.2f, 0.22f, 0.3f})},
    // A row is a light plate in both themes, under the black name.
    {ColorRole::AwardsRow, Same(Color{0.94f, 0.95f, 0.98f})},
    // The row's name is black on its light plate in both themes.
    {ColorRole::AwardsName, Same(BLACK)},
    {ColorRole::AwardsDate, ByShade(Color{0.33f, 0.35f, 0.42f}, Color{0.45882353f, 0.25490198f, 0.45882353f})},
};

// Ordered by SpriteRole under the same rule as the colours. ElsewhereSquare, for example, gives
// "tex_yellow_d" in Dark and "tex_blue_d" in ColorBlindDark, while BlankSquare gives "tex_white_d"
// in both.
constexpr SpriteRow SPRITES[] = {
    {SpriteRole::BlankSquare, ByShade("tex_white_l", "tex_white_d")},
    // Absent letters look the same with colour-blind colours.
    {SpriteRole::AbsentSquare, ByShade("tex_gray_l", "tex_gray_d")},
    {SpriteRole::ElsewhereSquare, ByShadeAndBlindness("tex_yellow_l", "tex_yellow_d", "tex_blue_l", "tex_blue_d")},
    {SpriteRole::InPlaceSquare, ByShadeAndBlindness("tex_green_l", "tex_green_d", "tex_orange_l", "tex_orange_d")},
    {SpriteRole::SquareBorder, ByShade("tex_grid_border_l", "tex_grid_border_d")},
    {SpriteRole::KeyShape, ByShade("tex_key_l", "tex_key_d")},
    {SpriteRole::SettingIcon, ByShade("tex_setting_l", "tex_setting_d")},
    {SpriteRole::StatisticsIcon, ByShade("tex_statistics_l", "tex_statistics_d")},
    {SpriteRole::SkipIcon, ByShade("tex_skip_l", "tex_skip_d")},
    // The light theme's bubble is dark and the dark theme's light.
    {SpriteRole::Bubble, ByShade("tex_answer_bg_black", "tex_answer_bg_white")},
    {SpriteRole::ResultTitleRibbon, ByShadeAndBlindness("tex_title_ribbon_l", "tex_title_ribbon_d",
                                                         "tex_best_title_bg_l", "tex_best_title_bg_d")},
    {SpriteRole::ResultInfoBar,
     ByShadeAndBlindness("tex_win_info_bg_l", "tex_win_info_bg_d", "tex_win_blue_l", "tex_win_blue_d")},
    {SpriteRole::SolvedPlate, Same("tex_win_word_bg")},
    {SpriteRole::UnsolvedPlate, Same("tex_lose_word_bg")},
    // With colour-blind colours the guide shows the light orange and blue
    // tiles in both shades.
    {SpriteRole::GuideInPlaceTile, ByShadeAndBlindness("tex_green_block_l", "tex_green_block_d", "tex_orange_block_l",
                                                       "tex_orange_block_l")},
    {SpriteRole::GuideElsewhereTile, ByShadeAndBlindness("tex_yellow_block_l", "tex_yellow_block_d",
                                                         "tex_blue_block_l", "tex_blue_block_l")},
    {SpriteRole::GuideAbsentTile, ByShade("tex_gray_block_l", "tex_gray_block_d")},
    {SpriteRole::CloseIcon, ByShade("tex_close_l", "tex_close_d")},
};

// Takes the table by reference to the array, so its length N is known to the compiler and the
// whole check can run during the build. It works for any row type with a role field.
template <typename Row, size_t N>
constexpr bool RowsFollowTheRoles(const Row (&rows)[N]) {
    // Row i must carry the role whose enum value is i; two swapped rows or one left out in the
    // middle fail at the first row that is out of step.
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(rows[i].role) != i) return false;
    return true;
}

// The count catches a missing last row, which the order check alone would accept. COLOR_ROLE_COUNT
// is derived from AwardsDate, so a role added after it must take its place in that constant;
// otherwise this check still passes and the lookup of the new role reads past the table.
static_assert(std::size(COLORS) == COLOR_ROLE_COUNT && RowsFollowTheRoles(COLORS),
              "one colour row per ColorRole, in the order of the enum");
// The same holds for SPRITE_ROLE_COUNT, which is derived from CloseIcon.
static_assert(std::size(SPRITES) == SPRITE_ROLE_COUNT && RowsFollowTheRoles(SPRITES),
              "one sprite row per SpriteRole, in the order of the enum");

// Indexed by letter state: 0 absent, 1 elsewhere, 2 in place.
constexpr ColorRole STATE_ROLES[] = {ColorRole::AbsentState, ColorRole::ElsewhereState, ColorRole::InPlaceState};
// Must keep the same state order as STATE_ROLES, so that a square's sprite and its plain colour
// stand for the same state.
constexpr SpriteRole SQUARE_ROLES[] = {SpriteRole::AbsentSquare, SpriteRole::ElsewhereSquare,
                                       SpriteRole::InPlaceSquare};

}  // namespace

// The role is not checked against the table's length, so it must be a real enumerator and not a
// number cast to ColorRole.
Engine::Color ThemePalette::Color(ColorRole role, ThemeId theme) {
    return COLORS[static_cast<size_t>(role)].color.For(theme);
}

// Builds a new string from the table's literal at each call, so the caller owns the result. The
// role must be a real enumerator here too.
std::string ThemePalette::Sprite(SpriteRole role, ThemeId theme) {
    return SPRITES[static_cast<size_t>(role)].name.For(theme);
}

Engine::Color ThemePalette::StateColor(int state, ThemeId theme) {
    // A state outside 0 to 2, such as -1 or 3, gets the absent colour instead of reading outside
    // the list.
    if (state < 0 || state >= static_cast<int>(std::size(STATE_ROLES))) return Color(ColorRole::AbsentState, theme);
    return Color(STATE_ROLES[state], theme);
}

// The position in the result is the letter state. For ColorBlindLight it is "tex_gray_l",
// "tex_blue_l", "tex_orange_l".
std::array<std::string, 3> ThemePalette::SquareSprites(ThemeId theme) {
    return {Sprite(SQUARE_ROLES[0], theme), Sprite(SQUARE_ROLES[1], theme), Sprite(SQUARE_ROLES[2], theme)};
}

}  // namespace Orvane::UI
