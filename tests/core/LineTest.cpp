/*
 * Plays guesses on a four-board game and checks how the rows draw them: letters, borders, sprite
 * names, colours, tweens and the notifications sent. The fixture supplies the game, its rows and
 * keys and the player's settings; a test types or submits, lets frames pass, then reads the
 * widgets back. The rules change in the same step as Enter while the drawing follows over time, so
 * tests settle the reveal before they read final squares, except where the delay itself or reduced
 * motion is under test. Many tests use the ABBEY board, because BABES produces all three marks
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "app/ConstDefine.h"
#include "core/ThemePalette.h"
#include "engine/Template.h"

namespace GameTests {
namespace {

using Brickfold::Scripts::ConstDefine;

// Daily boards of START_TIME: MOUTH, ABBEY, PLUSH, CRANE. Against ABBEY
// (RightTop) the guess BABES marks 1 1 2 2 0.
constexpr WordPos ABBEY_BOARD = WordPos::RightTop;
// The marks are 2 for in place, 1 for elsewhere and 0 for absent. The B at index 2 and the E at
// index 3 are in place, the first B takes the B at index 1, A is at index 0, and S is missing. The
// tests also use these numbers as indexes into the colour palettes, so their order must match the
// squares.
const std::vector<int> BABES_ON_ABBEY = {1, 1, 2, 2, 0};

// The helpers copy what a row shows into vectors, so one comparison covers the row and a failure
// prints all of its values.
class LineTest : public GameFixture {
protected:
    // Asks the row for the names instead of reading the images, because a square keeps a sprite
    // name even when no atlas supplies that sprite.
    std::vector<std::string> SpriteNames(Line* row) {
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) names.push_back(row->GetSquareSpriteName(i));
        return names;
    }
    // The image colour carries the state while a square has no sprite; with a sprite it is plain
    // white, so these values depend on whether the atlas exists.
    std::vector<Engine::Color> SquareColors(Line* row) {
        std::vector<Engine::Color> colors;
        for (Engine::Image* square : row->letterSquares) colors.push_back(square->GetColor());
        return colors;
    }
    std::vector<Engine::Color> LetterColors(Line* row) {
        std::vector<Engine::Color> colors;
        for (Engine::Text* letter : row->letterSpots) colors.push_back(letter->GetColor());
        return colors;
    }
    // Makes the rows of all boards pick up a mode just set on the player, blank rows and finished
    // rows alike.
    void Retheme() {
        for (auto& [wordPos, boardRows] : rows)
            for (Line* row : boardRows) {
                row->RefreshLetterSquares();
                row->RefreshLetterSpots();
            }
    }
};

// After CR the last filled square is index 1 and the first empty one is index 2, so checking these
// two pins down where the letters and the borders stop.
TEST_F(LineTest, TheCurrentRowOfEveryBoardShowsTheTypedLettersWithBorders) {
    StartDaily();
    Type("CR");
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        Line* row = Row(wordPos, 0);
        EXPECT_EQ(row->GetCurWord(), "CR");
        EXPECT_EQ(row->letterSpots[1]->GetText(), "R");
        EXPECT_EQ(row->letterSpots[1]->GetColor(), Engine::Color::Black());
        EXPECT_EQ(row->letterSpots[2]->GetText(), "");
        EXPECT_TRUE(row->borderes[1]->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(row->borderes[2]->GetGameObject()->GetActiveSelf());
        EXPECT_EQ(Row(wordPos, 1)->GetCurWord(), "");
    }
    // The mode changes in the middle of a word: the A typed next lands at index 2 and must already
    // have the dark mode colour.
    player->SetDarkMode(true);
    Tap("A");
    EXPECT_EQ(Row(WordPos::LeftTop, 0)->letterSpots[2]->GetColor(), ConstDefine::KEYBOARD_DARK_COLOR);
}

TEST_F(LineTest, AWordOutsideTheListIsRefusedWithATipAndAShakeAndStaysForEditing) {
    StartDaily();
    Line* row = Row(WordPos::LeftTop, 0);
    // The rest position has to be read before the refused word, since the shake moves the row away
    // from it.
    const Engine::Vec2 start = row->GetGameObject()->Rect().anchoredPosition;
    Submit("XXXXX");
    // Each of the four open boards sends its own tip, while the sound is sent once for all of
    // them.
    EXPECT_EQ(notifications->Count("update.tips.text", "Not in word list"), 4u);
    EXPECT_EQ(notifications->Count("play.sound", KeyboardController::SND_WORD_REFUSED), 1u) << "one sound for all rows";
    EXPECT_TRUE(Engine::TweenManager::Main().IsTweening(row->GetGameObject()));
    EXPECT_EQ(row->GetCurWord(), "XXXXX");
    EXPECT_FALSE(row->GetStopUpdate());
    EXPECT_EQ(Game().GetGuessCount(), 0);
    EXPECT_EQ(Game().GetCurLine(WordPos::LeftTop), row);

    // Clearly visible: the first swing moves the row by about a twentieth of its width.
    float widest = 0;
    // Sixty frames must cover the whole shake: the loop records the widest offset on the way, and
    // the row has to be back at its start when it ends.
    for (int i = 0; i < 60; ++i) {
        Frame();
        widest = std::max(widest, std::abs(row->GetGameObject()->Rect().anchoredPosition.x - start.x));
    }
    // Offsets are sampled once per frame, so the peak can fall between two samples; 0.8 of the
    // expected strength allows for that. The strength is a fraction of the row width but at least
    // SHAKE_MIN_STRENGTH.
    EXPECT_GE(widest, 0.8f * std::max(Line::SHAKE_MIN_STRENGTH,
                                      Line::SHAKE_ROW_FRACTION * row->GetGameObject()->Rect().GetSize().x));
    EXPECT_EQ(row->GetGameObject()->Rect().anchoredPosition, start) << "the shake settles where it began";
    // Deleting one letter shows that the refused row still takes input.
    Tap("Backspace");
    EXPECT_EQ(row->GetCurWord(), "XXXX");
}

TEST_F(LineTest, AnAcceptedRowTurnsSquareBySquareWhileTheRulesChangeAtOnce) {
    StartDaily();
    Submit("FIGHT");  // F is in none of the four words; FIGHT shares no letter with ABBEY
    Line* row = Row(ABBEY_BOARD, 0);
    // One word counts once for each open board, so a first guess gives 4.
    EXPECT_EQ(Game().GetGuessCount(), 4) << "the rules take the guess at once";
    EXPECT_TRUE(row->GetStopUpdate());
    EXPECT_TRUE(Row(ABBEY_BOARD, 1)->IsUpdateOn());
    // The key's state for a board and its background are separate: the state is set with the
    // guess, the background changes after the row has turned.
    EXPECT_EQ(keys["F"]->GetState(WordPos::LeftTop), ConstDefine::NOT_IN_WORD_STATE);
    EXPECT_TRUE(row->IsRevealing());
    // A square turns by shrinking its y scale, so a value below 1 means the turn has begun.
    EXPECT_LT(row->letterSquares[0]->GetGameObject()->Rect().localScale.y, 1.0f) << "the first square is turning";
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_LIGHT_COLOR) << "keys wait for the row";

    // Halfway: the first squares have turned, the last has not.
    Step(0.25);
    // The squares turn one after another, so at this moment the first shows its result and the
    // last still has its blank sprite. A change to the reveal timing can move this point.
    EXPECT_EQ(SpriteNames(row)[0], "tex_gray_l");
    EXPECT_EQ(SpriteNames(row)[4], "tex_white_l");
    EXPECT_EQ(row->letterSpots[4]->GetText(), "T") << "the letters are there from the start";
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_LIGHT_COLOR);

    // Steps through the rest of a five-square reveal: the total less the 0.25 already spent, plus
    // two frames to get past the end.
    Step(Line::RevealSeconds(5) - 0.25 + 2 * FRAME);
    EXPECT_FALSE(row->IsRevealing());
    EXPECT_EQ(SpriteNames(row), std::vector<std::string>(5, "tex_gray_l"));
    // The scale must return to exactly 1, or the squares would stay squashed after the turn.
    for (Engine::Image* square : row->letterSquares) EXPECT_EQ(square->GetGameObject()->Rect().localScale.y, 1.0f);
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::NOT_IN_WORD_COLOR) << "the keys follow the turned row";
    EXPECT_EQ(notifications->Count("play.sound", Line::SND_BOARD_SOLVED), 0u);
}

TEST_F(LineTest, ARowThatSolvesItsBoardBouncesSoundsAndDimsTheRowsLeft) {
    StartDaily();
    Submit("ABBEY");
    EXPECT_EQ(Game().GetWordResult(ABBEY_BOARD), GameManager::RESULT_SOLVED);
    EXPECT_EQ(notifications->Count("play.sound", Line::SND_BOARD_SOLVED), 0u) << "not before the row has turned";
    // The solved sound waits for the reveal, so the count goes from 0 to 1 across this call.
    SettleReveal();
    EXPECT_EQ(notifications->Count("play.sound", Line::SND_BOARD_SOLVED), 1u);
    // The win is on row 0, so rows 1 to 8 of the nine are the ones left over and faded.
    for (int i = 1; i < 9; ++i) EXPECT_FLOAT_EQ(Row(ABBEY_BOARD, i)->letterSquares[0]->GetColor().a, Line::DIM_ALPHA) << i;
    EXPECT_FLOAT_EQ(Row(ABBEY_BOARD, 0)->letterSquares[0]->GetColor().a, 1.0f) << "the winning row stays";
    EXPECT_FLOAT_EQ(Row(WordPos::LeftTop, 1)->letterSquares[0]->GetColor().a, 1.0f) << "unsolved boards stay";

    // A saved game comes back drawn at once, the dimming too.
    Game().ReloadSaveGame();
    // A single frame without settling is enough here, because restored rows are drawn in their
    // final state and do not turn again.
    Frame();
    EXPECT_FALSE(Row(ABBEY_BOARD, 0)->IsRevealing());
    EXPECT_EQ(Row(ABBEY_BOARD, 0)->GetSquareSpriteName(0), "tex_green_l");
    EXPECT_FLOAT_EQ(Row(ABBEY_BOARD, 4)->letterSquares[0]->GetColor().a, Line::DIM_ALPHA);
    StartPractice();
    // The alpha is read right after the new game starts, with no frame in between, so the reset
    // cannot be a slow fade.
    EXPECT_FLOAT_EQ(Row(ABBEY_BOARD, 4)->letterSquares[0]->GetColor().a, 1.0f) << "a new game brings the rows back";
}

TEST_F(LineTest, WithReducedMotionEveryColourChangeStaysAndNothingMoves) {
    // Set before the game starts, so no row animates under the earlier setting.
    player->SetReduceMotion(true);
    StartDaily();
    Line* row = Row(ABBEY_BOARD, 0);
    // An object counts as still when no tween runs on it and its x scale is 1.
    auto still = [](Engine::GameObject* object) {
        return !Engine::TweenManager::Main().IsTweening(object) && object->Rect().localScale.x == 1.0f;
    };
    Tap("X");
    EXPECT_TRUE(still(row->letterSquares[0]->GetGameObject())) << "no pop";
    // Four more letters complete the five, the moment at which a row would otherwise swell.
    Type("XXXX");
    EXPECT_TRUE(still(row->GetGameObject())) << "no swell";
    // Adds no letters and enters the XXXXX already typed.
    Submit("");
    EXPECT_EQ(notifications->Count("play.sound", KeyboardController::SND_WORD_REFUSED), 1u) << "the sound stays";
    EXPECT_EQ(notifications->Count("update.tips.text", "Not in word list"), 4u);
    EXPECT_TRUE(still(row->GetGameObject())) << "no shake";
    // A refused word stays in the row, so its five letters must be deleted before BABES can be
    // typed.
    for (int i = 0; i < 5; ++i) Tap("Backspace");

    // The row is final in the frame of Enter, and so are the keys.
    Submit("BABES");
    // There is no settling before these checks: with reduced motion the result has to be complete
    // as soon as the word is submitted.
    EXPECT_FALSE(row->IsRevealing());
    EXPECT_EQ(SpriteNames(row), (std::vector<std::string>{"tex_yellow_l", "tex_yellow_l", "tex_green_l",
                                                          "tex_green_l", "tex_gray_l"}));
    for (Engine::Image* square : row->letterSquares) EXPECT_TRUE(still(square->GetGameObject()));
    EXPECT_NE(keys["B"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_LIGHT_COLOR) << "keys need not wait";

    // A solving row: the sound at once, no bounce, the rows left still fade.
    Submit("ABBEY");
    EXPECT_EQ(notifications->Count("play.sound", Line::SND_BOARD_SOLVED), 1u);
    // BABES used row 0, so the solving word is on row 1 and the first row left over is row 2.
    for (Engine::Image* square : Row(ABBEY_BOARD, 1)->letterSquares) EXPECT_TRUE(still(square->GetGameObject()));
    // The fade changes colour without moving anything, so it still takes its time under reduced
    // motion and has to be stepped through.
    Step(Line::DIM_SECONDS + 2 * FRAME);
    EXPECT_FLOAT_EQ(Row(ABBEY_BOARD, 2)->letterSquares[0]->GetColor().a, Line::DIM_ALPHA);
}

TEST_F(LineTest, AnAcceptedRowIsColouredByItsMarksAndFrozen) {
    StartDaily();
    Submit("BABES");
    SettleReveal();
    Line* row = Row(ABBEY_BOARD, 0);
    EXPECT_TRUE(row->GetStopUpdate());
    EXPECT_FALSE(row->IsUpdateOn());
    EXPECT_TRUE(Row(ABBEY_BOARD, 1)->IsUpdateOn());
    EXPECT_EQ(SpriteNames(row),
              (std::vector<std::string>{"tex_yellow_l", "tex_yellow_l", "tex_green_l", "tex_green_l", "tex_gray_l"}));
    // No atlas: the squares show their states by colour.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SquareColors(row)[i], ConstDefine::WORD_COLORS[BABES_ON_ABBEY[i]]) << i;
    // S at index 4 is absent and takes the palette's absent colour, while B at index 0 is in the
    // word and stays black.
    EXPECT_EQ(LetterColors(row)[4], Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Light));
    EXPECT_EQ(LetterColors(row)[0], Engine::Color::Black());
    for (Engine::Image* border : row->borderes) EXPECT_FALSE(border->GetGameObject()->GetActiveSelf());
    // Another frame runs while the typed text is empty; a row that still followed the input would
    // lose its letters here.
    Frame();
    EXPECT_EQ(row->letterSpots[0]->GetText(), "B") << "a frozen row keeps its word";
}

// One combination of the two modes with the drawing expected for BABES on the ABBEY board. The
// absent colour is checked on S at index 4, the found colour on B at index 2.
struct ModeCase {
    bool dark;
    bool blind;
    std::vector<std::string> sprites;
    Engine::Color absentLetter;
    Engine::Color foundLetter;
};

// LineTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class LineModeTest : public LineTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LineModeTest, SquaresAndLettersFollowDarkAndColourBlindModes) {
    const ModeCase& c = GetParam();
    // Both modes are set before the game starts, so this covers rows drawn in a mode from the
    // beginning. Switching modes on drawn rows is tested separately.
    player->SetDarkMode(c.dark);
    player->SetBlindMode(c.blind);
    StartDaily();
    Submit("BABES");
    SettleReveal();
    Line* row = Row(ABBEY_BOARD, 0);
    EXPECT_EQ(SpriteNames(row), c.sprites);
    // The square colours depend on colour-blind mode alone; dark mode changes the sprite suffix,
    // the letter colours and the bold face.
    const auto& palette = c.blind ? ConstDefine::WORD_COLORS_BLIND : ConstDefine::WORD_COLORS;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SquareColors(row)[i], palette[BABES_ON_ABBEY[i]]) << i;
    EXPECT_EQ(LetterColors(row)[4], c.absentLetter);
    EXPECT_EQ(LetterColors(row)[2], c.foundLetter);
    EXPECT_EQ(row->letterSpots[0]->bold, c.dark);
}

// All four combinations: dark mode swaps the suffix _l for _d, and colour-blind mode swaps yellow
// for blue and green for orange. Gray keeps its hue in both.
INSTANTIATE_TEST_SUITE_P(
    Modes, LineModeTest,
    ::testing::Values(
        ModeCase{false, false, {"tex_yellow_l", "tex_yellow_l", "tex_green_l", "tex_green_l", "tex_gray_l"},
                 Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Light), Engine::Color::Black()},
        ModeCase{true, false, {"tex_yellow_d", "tex_yellow_d", "tex_green_d", "tex_green_d", "tex_gray_d"},
                 Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Dark), Engine::Color::White()},
        ModeCase{false, true, {"tex_blue_l", "tex_blue_l", "tex_orange_l", "tex_orange_l", "tex_gray_l"},
                 Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Light), Engine::Color::Black()},
        ModeCase{true, true, {"tex_blue_d", "tex_blue_d", "tex_orange_d", "tex_orange_d", "tex_gray_d"},
                 Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Dark), Engine::Color::White()}));

TEST_F(LineTest, ThemeChangeRemapsSquaresByTheirSpriteNames) {
    StartDaily();
    Submit("BABES");
    SettleReveal();
    Line* row = Row(ABBEY_BOARD, 0);
    // Row 3 has had no guess, so it shows how a blank square is remapped.
    Line* blank = Row(ABBEY_BOARD, 3);

    // The modes are switched one after the other, so the second redraw starts from blue and orange
    // squares, not from the yellow and green of the first drawing.
    player->SetBlindMode(true);
    Retheme();
    EXPECT_EQ(SpriteNames(row),
              (std::vector<std::string>{"tex_blue_l", "tex_blue_l", "tex_orange_l", "tex_orange_l", "tex_gray_l"}));
    EXPECT_EQ(SquareColors(row)[2], ConstDefine::IN_WORD_RIGHT_POS_BLIND);
    EXPECT_EQ(SquareColors(row)[4], ConstDefine::NOT_IN_WORD_COLOR);

    player->SetDarkMode(true);
    Retheme();
    EXPECT_EQ(SpriteNames(row),
              (std::vector<std::string>{"tex_blue_d", "tex_blue_d", "tex_orange_d", "tex_orange_d", "tex_gray_d"}));
    EXPECT_EQ(LetterColors(row)[4], Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Dark));
    EXPECT_EQ(LetterColors(row)[0], Engine::Color::White());
    EXPECT_EQ(blank->GetSquareSpriteName(0), "tex_white_d");
    // A blank square has no mark to look up in WORD_COLORS; without a sprite its colour comes from
    // a palette role of its own.
    EXPECT_EQ(SquareColors(blank)[0], Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::BlankSquareWithoutSprite, Orvane::UI::ThemeId::Dark));
    EXPECT_TRUE(row->letterSpots[0]->bold);
}

TEST_F(LineTest, ThemeChangeKeepsTypedColoursUntilAWholeWordIsTyped) {
    StartDaily();
    // Four letters are one short of a word, so the redraw has nothing to evaluate and the letters
    // keep the typing colour.
    Type("BABE");
    Line* row = Row(ABBEY_BOARD, 0);
    Retheme();
    EXPECT_EQ(LetterColors(row)[0], Engine::Color::Black());

    // S completes BABES without Enter. Redrawing the letters now colours them as if evaluated, so
    // the absent S changes colour, until the next frame draws the typed text again.
    Type("S");
    Retheme();
    EXPECT_EQ(LetterColors(row)[4], Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::AbsentLetter, Orvane::UI::ThemeId::Light)) << "five letters take evaluation colours";
    EXPECT_EQ(row->GetSquareSpriteName(0), "tex_white_l") << "the squares stay blank";
    Frame();
    EXPECT_EQ(LetterColors(row)[4], Engine::Color::Black()) << "the next frame redraws the typed text";
}

TEST_F(LineTest, SpritesOfTheGameAtlasAreShownWithoutTint) {
    // The atlas holds only light sprites for the normal palette, with no blue or orange. The last
    // part of the test relies on that gap.
    assets.WritePng("Assets/Game/GameRes/Atlas/atlas_game.png", 64, 8);
    assets.Write("Assets/Game/GameRes/Atlas/atlas_game.spriteatlas", R"({"texture": "atlas_game.png", "sprites": [
        {"name": "tex_white_l", "x": 0, "y": 0, "width": 8, "height": 8},
        {"name": "tex_gray_l", "x": 8, "y": 0, "width": 8, "height": 8},
        {"name": "tex_yellow_l", "x": 16, "y": 0, "width": 8, "height": 8},
        {"name": "tex_green_l", "x": 24, "y": 0, "width": 8, "height": 8},
        {"name": "tex_grid_border_l", "x": 32, "y": 0, "width": 8, "height": 8}]})");
    // The rows looked for these sprites before the atlas was written.
    Engine::AssetStore::Main().ClearCache();
    StartDaily();
    Submit("BABES");
    SettleReveal();
    Line* row = Row(ABBEY_BOARD, 0);
    // An assertion that stops the test, because the next line reads through the sprite.
    ASSERT_TRUE(row->letterSquares[2]->sprite);
    EXPECT_EQ(row->letterSquares[2]->sprite->name, "tex_green_l");
    // White leaves the sprite's own colours unchanged; a state colour on top would tint the
    // picture twice.
    EXPECT_EQ(SquareColors(row)[2], Engine::Color::White());
    EXPECT_EQ(Row(ABBEY_BOARD, 1)->letterSquares[0]->sprite->name, "tex_white_l");

    row->RefreshLetterSquares();
    ASSERT_TRUE(row->borderes[0]->sprite);
    EXPECT_EQ(row->borderes[0]->sprite->name, "tex_grid_border_l");

    // Colour-blind mode asks for tex_orange_l, which the atlas lacks. The square must drop the
    // green sprite, keep the new name and fall back to the state colour.
    player->SetBlindMode(true);
    row->RefreshLetterSquares();
    EXPECT_FALSE(row->letterSquares[2]->sprite) << "a missing sprite leaves no stale one";
    EXPECT_EQ(row->GetSquareSpriteName(2), "tex_orange_l");
    EXPECT_EQ(SquareColors(row)[2], ConstDefine::IN_WORD_RIGHT_POS_BLIND);
}

TEST_F(LineTest, ARowOfASolvedBoardIgnoresTypedText) {
    StartDaily();
    Submit("ABBEY");
    Line* solvedRow = Row(ABBEY_BOARD, 0);
    EXPECT_EQ(Game().GetCurLine(ABBEY_BOARD), solvedRow) << "the solving row stays the board's row";
    // The typed letters go to row 1 of the unsolved boards, while the solved board keeps ABBEY on
    // row 0 and its row 1 stays empty.
    Type("CR");
    EXPECT_EQ(solvedRow->GetCurWord(), "ABBEY");
    EXPECT_EQ(Row(ABBEY_BOARD, 1)->GetCurWord(), "");
    EXPECT_EQ(Row(WordPos::LeftTop, 1)->GetCurWord(), "CR");
}

TEST_F(LineTest, TemplatesWireRowsByChildNames) {
    // squareN is a placeholder that the loop below replaces with square0 to square4, the child
    // names by which the row finds its squares.
    const std::string square = R"({"name": "squareN", "components": [{"type": "Image"}], "children": [
        {"name": "border", "components": [{"type": "Image"}]},
        {"name": "letter", "components": [{"type": "Text"}]}]})";
    std::string children;
    for (int i = 0; i < 5; ++i) {
        std::string s = square;
        // The 7 is the length of squareN and must change together with the placeholder.
        s.replace(s.find("squareN"), 7, "square" + std::to_string(i));
        children += (i == 0 ? "" : ",") + s;
    }
    // Sets a board position and a sprite list that differ from what a plain row would have, so the
    // checks show that the values come from the template.
    const std::string text = R"({"name": "row", "components": [{"type": "Orvane.UI.Line", "wordPos": "LeftBottom",
        "letterSquareBlindLightSprites": ["tex_gray_x", "tex_blue_x", "tex_orange_x"]}], "children": [)" +
                             children + "]}";
    const auto parsed = Engine::Template::Parse(text, "Assets/row.prefab");
    Engine::GameObject* object = parsed->Instantiate();
    ASSERT_NE(object, nullptr);
    Line* row = object->GetComponent<Line>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->wordPos, WordPos::LeftBottom);
    EXPECT_EQ(row->letterSquareBlindLightSprites[1], "tex_blue_x");
    // Stops the test on a wrong size, since the loop below indexes up to 4.
    ASSERT_EQ(row->letterSpots.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(row->letterSquares[i], nullptr);
        EXPECT_NE(row->letterSpots[i], nullptr);
        EXPECT_NE(row->borderes[i], nullptr);
    }
    EXPECT_EQ(row->GetSquareSpriteName(0), "tex_white_l") << "a row starts blank";

    std::string error;
    // A position name that does not exist makes parsing return null, with an error text that names
    // the offending field.
    EXPECT_EQ(Engine::Template::TryParse(R"({"name": "row", "components": [{"type": "Orvane.UI.Line", "wordPos": "Middle"}]})",
                                         "Assets/bad.prefab", error),
              nullptr);
    EXPECT_NE(error.find("wordPos"), std::string::npos) << error;
}

}  // namespace
}  // namespace GameTests
