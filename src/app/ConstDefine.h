/*
 * Holds compile-time values and no logic: sizes, letter states, colours, language codes and event
 * names. Two groups are tied together. The letter states 0 to 2 are the indexes of the three
 * colour arrays, and the event constants are listed a second time in ALL_EVENT_NAMES, so a change
 * on one side has to reach the other. WORD_COLORS, WORD_COLORS_BLIND and ALL_EVENT_NAMES are built
 * from constants declared above them, and that order must stay, because a static member's
 * initialiser can only name members already declared.
 */
#pragma once

#include <array>

#include "engine/Math.h"

namespace Brickfold::Scripts {

// The game's shared constants: the puzzle's sizes, the letter states, the
// colours of the boards, keys and share card, the word languages and the
// names of the seasonal events.
//
// The Android notification channel id is not here: it is a build setting,
// kept with the other platform settings.
class ConstDefine {
public:
    // Puzzle sizes.
    static constexpr int WORD_LEN = 5;
    // The fewest guesses that can win: one per board.
    static constexpr int MIN_GUESS_COUNT = 4;
    // Guess rows per board.
    static constexpr int MAX_GUESS_COUNT = 9;

    // Letter states. A key's state per board only rises, so the order of
    // the values matters.
    static constexpr int NOT_MARKED = -1;
    // The lowest state that can index a colour array. NOT_MARKED is -1, which turns into a huge
    // unsigned number as a std::array index, so it has to be ruled out before a lookup.
    static constexpr int NOT_IN_WORD_STATE = 0;
    // Ranks between the other two, so keeping the larger of the old and the new state lifts a key
    // from 0 to 1 but never drops it from 2 to 1.
    static constexpr int IN_WORD_WRONG_POS_STATE = 1;
    // The last index of the three-entry colour arrays. A state above it would need a fourth entry
    // in SHARE_WORD_COLORS, WORD_COLORS and WORD_COLORS_BLIND.
    static constexpr int IN_WORD_RIGHT_POS_STATE = 2;

    // Letter-state colours; the _BLIND ones replace yellow and green in
    // colour-blind mode.
    static constexpr Engine::Color NOT_IN_WORD_COLOR{0.196f, 0.207f, 0.329f};
    // The yellow. Components are fractions of full strength: 0.968, 0.78 and 0.321 times 255 come
    // to about 247, 199 and 82.
    static constexpr Engine::Color IN_WORD_WRONG_POS{0.968f, 0.78f, 0.321f};
    // The green, about 127, 169 and 91 out of 255. WORD_COLORS copies it, so an edit here
    // recolours that array as well, but not the share card.
    static constexpr Engine::Color IN_WORD_RIGHT_POS{0.498f, 0.662f, 0.356f};
    // A light blue, about 124, 179 and 232 out of 255, which takes the yellow's place at index 1
    // of WORD_COLORS_BLIND.
    static constexpr Engine::Color IN_WORD_WRONG_POS_BLIND{0.488f, 0.703f, 0.91f};
    // An orange, about 239, 104 and 52 out of 255, in the green's place at index 2. State 0 has no
    // variant: both arrays start with NOT_IN_WORD_COLOR.
    static constexpr Engine::Color IN_WORD_RIGHT_POS_BLIND{0.938f, 0.406f, 0.203f};

    // Buttons of the game screen.
    static constexpr Engine::Color LIGHT_BTN_BG_GREEN_COLOR{0.17f, 0.82f, 0.65f};
    static constexpr Engine::Color BTN_BG_BLUE_COLOR{0.25f, 0.53f, 0.93f};
    static constexpr Engine::Color DARK_BTN_BG_YELLOW_COLOR{0.96f, 0.72f, 0.1f};

    // Key background (and typed letters in dark mode).
    static constexpr Engine::Color KEYBOARD_DARK_COLOR{0.85f, 0.85f, 0.85f};
    static constexpr Engine::Color KEYBOARD_LIGHT_COLOR{1.0f, 1.0f, 1.0f};

    // Board separator lines and the keyboard panel, by theme.
    static constexpr Engine::Color LIGHT_GAP_LINE_COLOR{0.858f, 0.89f, 0.95f};
    // Nearly black, so in the dark theme the lines are darker than the 0.3 grey panel, while in
    // the light theme they are lighter than theirs.
    static constexpr Engine::Color DARK_GAP_LINE_COLOR{0.01f, 0.01f, 0.01f};
    // The panel behind the keys, not the keys themselves: KEYBOARD_LIGHT_COLOR and
    // KEYBOARD_DARK_COLOR, with the words the other way round, are the key backgrounds. Mixing up
    // the two pairs still compiles, since all four have the same type.
    static constexpr Engine::Color LIGHT_KEYBOARD_COLOR{0.756f, 0.847f, 0.93f};
    static constexpr Engine::Color DARK_KEYBOARD_COLOR{0.3f, 0.3f, 0.3f};

    // The share card: empty rows, the result boxes, and the squares by
    // letter state 0, 1, 2.
    static constexpr Engine::Color SHARE_BLACK_COLOR{0.15f, 0.15f, 0.15f};
    // A cyan, not the green of a right letter. The two result colours are picked by name and have
    // no place in the arrays indexed by letter state.
    static constexpr Engine::Color SHARE_RESULT_RIGHT_COLOR{0.04f, 0.75f, 0.91f};
    static constexpr Engine::Color SHARE_RESULT_WRONG_COLOR{0.97f, 0.19f, 0.18f};
    // Written out as its own numbers instead of reusing the letter-state colours, so the card and
    // the boards can be tuned apart. Index 0 is a light grey here, where the boards use a dark
    // blue-grey.
    static constexpr std::array<Engine::Color, 3> SHARE_WORD_COLORS{
        Engine::Color{0.88f, 0.88f, 0.88f}, Engine::Color{0.99f, 0.8f, 0.03f}, Engine::Color{0.41f, 0.69f, 0.16f}};

    // Square colours by letter state 0, 1, 2.
    static constexpr std::array<Engine::Color, 3> WORD_COLORS{NOT_IN_WORD_COLOR, IN_WORD_WRONG_POS,
                                                              IN_WORD_RIGHT_POS};
    // Has the same index order as WORD_COLORS, so one letter state works for either array and
    // colour-blind mode only changes which array is read: state 1 gives yellow there and light
    // blue here.
    static constexpr std::array<Engine::Color, 3> WORD_COLORS_BLIND{NOT_IN_WORD_COLOR, IN_WORD_WRONG_POS_BLIND,
                                                                    IN_WORD_RIGHT_POS_BLIND};

    // Word languages (the player setting SelectLanguage).
    static constexpr int LAN_EN = 0;
    // The codes run from 0 to 5 without a gap. A new language belongs after the last one; putting
    // it in at 1 would make a setting that holds 1 for LAN_DE mean something else.
    static constexpr int LAN_DE = 1;
    static constexpr int LAN_FR = 2;
    static constexpr int LAN_IT = 3;
    static constexpr int LAN_ES = 4;
    static constexpr int LAN_PT = 5;

    // File name of the configuration tables.
    static constexpr const char* TABLE_CONFIG_NAME = "Table.bytes";
    // Background music volume during a game.
    static constexpr float IN_GAME_MUSIC_BG_VOL = 0.9f;
    // Size of an event picture card.
    static constexpr int CARD_SIZE = 890;
    // Practice wins before the seasonal-event entry opens.
    static constexpr int EVENT_UNLOCK_WIN_COUNT = 3;
    // Number of reminder notification texts.
    static constexpr int LOCAL_NOTI_CONTENT_COUNT = 20;

    // Seasonal event names: the start date and a short name.
    static constexpr const char* EVENT_20220801_FOODDRINKS = "20220801_fooddrinks";
    // Every name opens with eight digits, zero-padded, so plain text order is also calendar order.
    // These are const char pointers, and == on two of them compares addresses; compare the text
    // through std::string or std::string_view.
    static constexpr const char* EVENT_20220802_UNDERSEA = "20220802_undersea";
    static constexpr const char* EVENT_20220901_FALL = "20220901_fall";
    static constexpr const char* EVENT_20220902_STUDENTLIFE = "20220902_studentlife";
    static constexpr const char* EVENT_20221001_MUSICDANCE = "20221001_musicdance";
    static constexpr const char* EVENT_20221002_GREENPLANET = "20221002_greenplanet";
    // October 2022 is the one month with three names; the other listed months have two. An event's
    // month therefore cannot be worked out from its position: these three sit at indexes 4 to 6 of
    // ALL_EVENT_NAMES.
    static constexpr const char* EVENT_20221003_HALLOWEEN = "20221003_halloween";
    static constexpr const char* EVENT_20221101_VOYAGE = "20221101_voyage";
    static constexpr const char* EVENT_20221102_THANKSGIVING = "20221102_thanksgiving";
    static constexpr const char* EVENT_20221201_MOVIETIME = "20221201_movietime";
    static constexpr const char* EVENT_20221202_CHRISTMAS = "20221202_christmas";
    // The 2023 names start at index 11 of ALL_EVENT_NAMES and, at two a month, run to index 34.
    static constexpr const char* EVENT_20230101_WINTERTIME = "20230101_wintertime";
    static constexpr const char* EVENT_20230102_DRAGON = "20230102_dragon";
    // The short name differs from the "valentinesday" of 2024 and 2025, so a search by short name
    // would not find all three years.
    static constexpr const char* EVENT_20230201_VALENTINEDAY = "20230201_valentineday";
    static constexpr const char* EVENT_20230202_GOODDAY = "20230202_goodday";
    static constexpr const char* EVENT_20230301_STPAT = "20230301_stpat";
    static constexpr const char* EVENT_20230302_SPRING = "20230302_spring";
    static constexpr const char* EVENT_20230401_EASTERDAY = "20230401_easterday";
    static constexpr const char* EVENT_20230402_HOLIDAYTOUR = "20230402_holidaytour";
    static constexpr const char* EVENT_20230501_MOTHERSDAY = "20230501_mothersday";
    static constexpr const char* EVENT_20230502_FLOWERWORLD = "20230502_flowerworld";
    static constexpr const char* EVENT_20230601_HONEYPETS = "20230601_honeypets";
    static constexpr const char* EVENT_20230602_FATHERSDAY = "20230602_fathersday";
    static constexpr const char* EVENT_20230701_INDEPDAY = "20230701_indepday";
    static constexpr const char* EVENT_20230702_SUMMERFEST = "20230702_summerfest";
    static constexpr const char* EVENT_20230801_AUTOTRAVEL = "20230801_autotravel";
    static constexpr const char* EVENT_20230802_POOLPARTIES = "20230802_poolparties";
    static constexpr const char* EVENT_20230901_PICNICTIME = "20230901_picnictime";
    static constexpr const char* EVENT_20230902_MAJORCONCERTS = "20230902_majorconcerts";
    static constexpr const char* EVENT_20231001_ARTISTICCHARM = "20231001_artisticcharm";
    static constexpr const char* EVENT_20231002_DESSERTPARTY = "20231002_dessertparty";
    // The same short name can fall in different months: "halloween" is under 202210, 202311 and
    // 202410. Only the full string, digits included, tells the events apart.
    static constexpr const char* EVENT_20231101_HALLOWEEN = "20231101_halloween";
    static constexpr const char* EVENT_20231102_THANKSGIVING = "20231102_thanksgiving";
    static constexpr const char* EVENT_20231201_SNOWFESTIVAL = "20231201_snowfestival";
    static constexpr const char* EVENT_20231202_CHRISTMAS = "20231202_christmas";
    // The 2024 names start here, at index 35, and run to index 58. "wintertime" also opens 2023
    // and 2025, so the short name alone does not identify an event.
    static constexpr const char* EVENT_20240101_WINTERTIME = "20240101_wintertime";
    static constexpr const char* EVENT_20240102_DESSERTDINNER = "20240102_dessertdinner";
    static constexpr const char* EVENT_20240201_VALENTINESDAY = "20240201_valentinesday";
    static constexpr const char* EVENT_20240202_CARNIVALCELEBRATION = "20240202_carnivalcelebration";
    static constexpr const char* EVENT_20240301_STPATRICKSDAY = "20240301_stpatricksday";
    static constexpr const char* EVENT_20240302_OUTINGSEASON = "20240302_outingseason";
    static constexpr const char* EVENT_20240401_EASTERADVENTURE = "20240401_easteradventure";
    static constexpr const char* EVENT_20240402_GARDENARTEXHIBITION = "20240402_gardenartexhibition";
    static constexpr const char* EVENT_20240501_MOTHERSDAY = "20240501_mothersday";
    static constexpr const char* EVENT_20240502_MUNCHKINPARTY = "20240502_munchkinparty";
    static constexpr const char* EVENT_20240601_ARTEXHIBITIONSTARS = "20240601_artexhibitionstars";
    static constexpr const char* EVENT_20240602_FATHERSDAY = "20240602_fathersday";
    // Spelled out in full, where the 2023 name has "indepday".
    static constexpr const char* EVENT_20240701_INDEPENDENCEDAY = "20240701_independenceday";
    static constexpr const char* EVENT_20240702_JUNGLE = "20240702_jungle";
    static constexpr const char* EVENT_20240801_SUMMERFRENZY = "20240801_summerfrenzy";
    static constexpr const char* EVENT_20240802_MARINEHOLIDAYS = "20240802_marineholidays";
    static constexpr const char* EVENT_20240901_PICNICTIME = "20240901_picnictime";
    static constexpr const char* EVENT_20240902_BEERPARADISE = "20240902_beerparadise";
    static constexpr const char* EVENT_20241001_LEISURELYTIME = "20241001_leisurelytime";
    static constexpr const char* EVENT_20241002_HALLOWEEN = "20241002_halloween";
    static constexpr const char* EVENT_20241101_FIRESIDEPARTIES = "20241101_firesideparties";
    static constexpr const char* EVENT_20241102_THANKSGIVINGDAY = "20241102_thanksgivingday";
    static constexpr const char* EVENT_20241201_ICEFESTIVAL = "20241201_icefestival";
    static constexpr const char* EVENT_20241202_CHRISTMASDAY = "20241202_christmasday";
    // The 2025 names start at index 59 and stop with August, which makes 11 + 24 + 24 + 16 = 75 in
    // all, the size given to ALL_EVENT_NAMES.
    static constexpr const char* EVENT_20250101_WINTERTIME = "20250101_wintertime";
    static constexpr const char* EVENT_20250102_GOODDAY = "20250102_goodday";
    static constexpr const char* EVENT_20250201_VALENTINESDAY = "20250201_valentinesday";
    static constexpr const char* EVENT_20250202_SPRING = "20250202_spring";
    static constexpr const char* EVENT_20250301_STPATRICKSDAY = "20250301_stpatricksday";
    static constexpr const char* EVENT_20250302_EASTER = "20250302_easter";
    static constexpr const char* EVENT_20250401_TRAVELTIME = "20250401_traveltime";
    static constexpr const char* EVENT_20250402_FLOWERWORLD = "20250402_flowerworld";
    static constexpr const char* EVENT_20250501_MOTHERSDAY = "20250501_mothersday";
    static constexpr const char* EVENT_20250502_HAPPYPETS = "20250502_happypets";
    static constexpr const char* EVENT_20250601_FATHERSDAY = "20250601_fathersday";
    static constexpr const char* EVENT_20250602_OUTDOORGRILL = "20250602_outdoorgrill";
    static constexpr const char* EVENT_20250701_CITYHOLIDAYS = "20250701_cityholidays";
    static constexpr const char* EVENT_20250702_RAINYSEASON = "20250702_rainyseason";
    static constexpr const char* EVENT_20250801_HAPPYLIFE = "20250801_happylife";
    // The last name, at index 74. An event added after it needs its constant here, an entry at the
    // end of ALL_EVENT_NAMES and the array size raised to 76. An entry without the larger size
    // does not compile, but a larger size without the entry does, and leaves a null pointer at the
    // end for any loop that reads the names.
    static constexpr const char* EVENT_20250802_SUMMERBEACH = "20250802_summerbeach";

    // Every event name above, in calendar order.
    static constexpr std::array<const char*, 75> ALL_EVENT_NAMES = {
        EVENT_20220801_FOODDRINKS,
        EVENT_20220802_UNDERSEA,
        EVENT_20220901_FALL,
        EVENT_20220902_STUDENTLIFE,
        EVENT_20221001_MUSICDANCE,
        EVENT_20221002_GREENPLANET,
        EVENT_20221003_HALLOWEEN,
        EVENT_20221101_VOYAGE,
        EVENT_20221102_THANKSGIVING,
        EVENT_20221201_MOVIETIME,
        EVENT_20221202_CHRISTMAS,
        EVENT_20230101_WINTERTIME,
        EVENT_20230102_DRAGON,
        EVENT_20230201_VALENTINEDAY,
        EVENT_20230202_GOODDAY,
        EVENT_20230301_STPAT,
        EVENT_20230302_SPRING,
        EVENT_20230401_EASTERDAY,
        EVENT_20230402_HOLIDAYTOUR,
        EVENT_20230501_MOTHERSDAY,
        EVENT_20230502_FLOWERWORLD,
        EVENT_20230601_HONEYPETS,
        EVENT_20230602_FATHERSDAY,
        EVENT_20230701_INDEPDAY,
        EVENT_20230702_SUMMERFEST,
        EVENT_20230801_AUTOTRAVEL,
        EVENT_20230802_POOLPARTIES,
        EVENT_20230901_PICNICTIME,
        EVENT_20230902_MAJORCONCERTS,
        EVENT_20231001_ARTISTICCHARM,
        EVENT_20231002_DESSERTPARTY,
        EVENT_20231101_HALLOWEEN,
        EVENT_20231102_THANKSGIVING,
        EVENT_20231201_SNOWFESTIVAL,
        EVENT_20231202_CHRISTMAS,
        EVENT_20240101_WINTERTIME,
        EVENT_20240102_DESSERTDINNER,
        EVENT_20240201_VALENTINESDAY,
        EVENT_20240202_CARNIVALCELEBRATION,
        EVENT_20240301_STPATRICKSDAY,
        EVENT_20240302_OUTINGSEASON,
        EVENT_20240401_EASTERADVENTURE,
        EVENT_20240402_GARDENARTEXHIBITION,
        EVENT_20240501_MOTHERSDAY,
        EVENT_20240502_MUNCHKINPARTY,
        EVENT_20240601_ARTEXHIBITIONSTARS,
        EVENT_20240602_FATHERSDAY,
        EVENT_20240701_INDEPENDENCEDAY,
        EVENT_20240702_JUNGLE,
        EVENT_20240801_SUMMERFRENZY,
        EVENT_20240802_MARINEHOLIDAYS,
        EVENT_20240901_PICNICTIME,
        EVENT_20240902_BEERPARADISE,
        EVENT_20241001_LEISURELYTIME,
        EVENT_20241002_HALLOWEEN,
        EVENT_20241101_FIRESIDEPARTIES,
        EVENT_20241102_THANKSGIVINGDAY,
        EVENT_20241201_ICEFESTIVAL,
        EVENT_20241202_CHRISTMASDAY,
        EVENT_20250101_WINTERTIME,
        EVENT_20250102_GOODDAY,
        EVENT_20250201_VALENTINESDAY,
        EVENT_20250202_SPRING,
        EVENT_20250301_STPATRICKSDAY,
        EVENT_20250302_EASTER,
        EVENT_20250401_TRAVELTIME,
        EVENT_20250402_FLOWERWORLD,
        EVENT_20250501_MOTHERSDAY,
        EVENT_20250502_HAPPYPETS,
        EVENT_20250601_FATHERSDAY,
        EVENT_20250602_OUTDOORGRILL,
        EVENT_20250701_CITYHOLIDAYS,
        EVENT_20250702_RAINYSEASON,
        EVENT_20250801_HAPPYLIFE,
        EVENT_20250802_SUMMERBEACH,
    };
};

}  // namespace Brickfold::Scripts
