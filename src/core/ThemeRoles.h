#pragma once

#include <cstddef>

namespace Orvane::UI {

// What a colour is for on the game's screens. The palette holds one colour
// per role and theme; code asks by role, never by value.
enum class ColorRole {
    // The tint of a sprite drawn as its picture is.
    SpriteAsDrawn,
    // The game screen.
    ScreenBackground,
    ScreenBackgroundAtCreation,  // the background before the first re-skin
    GapLine,                     // the lines between the four boards
    KeyboardPanel,
    BackToMapButton,
    EventCaption,
    ModeButtonSelected,
    ModeButtonSelectedText,
    ModeButtonOther,
    ModeButtonOtherText,
    TipBubble,                   // the tint of the tip bubble's sprite
    TipBubbleWithoutSprite,
    TipText,
    AnswerBubble,
    AnswerBubbleWithoutSprite,
    AnswerText,
    // Keys.
    KeyBackground,
    KeyLetter,
    KeyEmptyCorner,
    KeyGreyedLetter,
    KeyMarkedLetter,
    KeyLetterOutline,
    // Letter states: squares without their sprites and key corner marks.
    AbsentState,
    ElsewhereState,
    InPlaceState,
    // Guess rows.
    TypedLetter,
    AbsentLetter,
    FoundLetter,
    BlankSquareWithoutSprite,
    // The win and lose windows.
    ResultCard,
    ResultBiasBar,
    ResultGuessInfo,
    SolvedPlateWithoutSprite,
    UnsolvedPlateWithoutSprite,
    ResultHint,  // the lose window's line over the card
    // The settings, guide, exit and rating dialogs.
    DialogCard,
    DialogTitle,
    DialogText,
    DialogDivider,
    ToggleTrackOff,
    ToggleTrackOn,
    GuideTitle,   // the guide's title band
    GuideBottom,  // the band behind the guide's button
    // The statistics window and its reset confirmation.
    StatisticsCard,
    StatisticsText,
    StatisticsLabel,
    StatisticsShareButton,
    StatisticsPanel,
    // The event map and the event dialogs.
    EventMapBackground,
    EventMapText,      // title and progress
    EventMapTimer,
    EventMapClose,
    EventPlayButton,
    EventPlayButtonRv,  // a lost level: the play button asks for an ad
    EventCardPlaceholder,  // a card or row whose picture is missing
    AwardsRow,
    AwardsName,
    AwardsDate,
};
inline constexpr size_t COLOR_ROLE_COUNT = static_cast<size_t>(ColorRole::AwardsDate) + 1;

// What a sprite of the game atlas is for. Themed sprites come in a light and
// a dark version (names ending in "_l" and "_d"); some also differ in
// colour-blind mode.
enum class SpriteRole {
    BlankSquare,
    AbsentSquare,
    ElsewhereSquare,
    InPlaceSquare,
    SquareBorder,
    KeyShape,
    SettingIcon,
    StatisticsIcon,
    SkipIcon,
    Bubble,  // the answer labels and the tip bubble
    ResultTitleRibbon,
    ResultInfoBar,
    SolvedPlate,
    UnsolvedPlate,
    // The guide's example tiles and the dialogs' close icon.
    GuideInPlaceTile,
    GuideElsewhereTile,
    GuideAbsentTile,
    CloseIcon,
};
inline constexpr size_t SPRITE_ROLE_COUNT = static_cast<size_t>(SpriteRole::CloseIcon) + 1;

}  // namespace Orvane::UI
