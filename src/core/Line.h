#pragma once

// One guess row of one board: five letter squares, each with a letter and a
// highlight border. It shows a row of the game and stores none of it: the
// current row of a board shows the letters being typed; on Enter it checks
// the word in the dictionary and hands it to the game (GameManager), which
// marks it and draws the row and the keys; a submitted row shows its word
// with the marks the game gives it (ShowGuess).
//
// Template wiring (component "Orvane.UI.Line" on the row object):
//
//   { "name": "row0", "components": [ { "type": "Orvane.UI.Line", "wordPos": "LeftTop" } ],
//     "children": [
//       { "name": "square0", "components": [ { "type": "Image" } ],
//         "children": [
//           { "name": "border", "components": [ { "type": "Image" } ] },
//           { "name": "letter", "components": [ { "type": "Text" } ] } ] },
//       { "name": "square1", ... }, ... { "name": "square4", ... } ] }
//
// Fields of the component (all optional):
//   "wordPos"      "LeftTop" | "RightTop" | "LeftBottom" | "RightBottom"
//                  (default "None": give it, or set it in code)
//   "letterCount"  squares in the row, default 5
//   sprite names of the squares by theme and state (defaults: those of the
//   theme palette): "blankLightLetterSprite", "blankDarkLetterSprite",
//   "letterSquareLightSprites", "letterSquareDarkSprites",
//   "letterSquareBlindLightSprites", "letterSquareBlindDarkSprites"
//   (lists by state 0 absent, 1 elsewhere, 2 in place). The theme switch maps a
//   square by the prefix of its sprite name ("tex_white", "tex_gray",
//   "tex_green"/"tex_orange", "tex_yellow"/"tex_blue"), so names must keep
//   those prefixes.
//
// The children "square<i>" (Image), "square<i>/letter" (Text) and
// "square<i>/border" (Image) are looked up by name the first time the row
// is used; a missing child leaves that slot empty and is logged. A row
// built in code calls Bind() after adding its children.
//
// Sprites come from the game atlas by name. A sprite that cannot be found
// is harmless: the square then keeps no sprite and shows its state by its
// image colour instead (the theme's state colours; a light or dark blank
// tone), so the colours stay right with or without the atlas. With a
// sprite the image colour is white and the sprite carries the colour.
//
// Which row is current is decided by GameManager: only the current row of
// each board has its update on, and it redraws the typed text every frame.
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "content/BrickfoldConst.h"
#include "core/ThemePalette.h"
#include "engine/Component.h"
#include "engine/JsonFields.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

class Line : public Engine::Component {
public:
    static constexpr const char* COMPONENT_NAME = "Orvane.UI.Line";

    // The tips a refused row sends with "update.tips.text".
    static constexpr const char* NOT_IN_WORD_LIST_TIP = "Not in word list";
    // Played when the reveal of a row that solves its board has turned.
    static constexpr const char* SND_BOARD_SOLVED = Brickfold::BrickfoldConst::Res::SND_BOARD_SOLVED;

    // Shake: the row's position punched sideways by a share of its width
    // (at least SHAKE_MIN_STRENGTH units), for this long, settling back.
    static constexpr float SHAKE_ROW_FRACTION = 0.05f;
    static constexpr float SHAKE_MIN_STRENGTH = 12.0f;
    static constexpr float SHAKE_SECONDS = 0.6f;
    static constexpr int SHAKE_VIBRATO = 12;
    static constexpr float SHAKE_ELASTICITY = 1.0f;

    // The reveal of an accepted row: each square turns (its height to
    // nothing and back), taking its mark at the middle of the turn; the
    // squares start FLIP_STAGGER apart. A row of five has turned after
    // RevealSeconds(5) = 0.6 s.
    static constexpr float FLIP_SECONDS = 0.2f;
    static constexpr float FLIP_STAGGER = 0.1f;
    // A row that solves its board then bounces square by square, and the
    // board's unused rows fade back to DIM_ALPHA.
    static constexpr float WAVE_SCALE = 0.2f;
    static constexpr float WAVE_SECONDS = 0.16f;
    static constexpr float WAVE_STAGGER = 0.04f;
    static constexpr float DIM_ALPHA = 0.3f;
    static constexpr float DIM_SECONDS = 0.25f;

    // Typing: a typed square pops, the square a Backspace empties gives
    // way, and a row that has just filled up swells once.
    static constexpr float POP_SCALE = 0.14f;
    static constexpr float POP_SECONDS = 0.12f;
    static constexpr float DELETE_SCALE = -0.12f;
    static constexpr float DELETE_SECONDS = 0.1f;
    static constexpr float FULL_ROW_SCALE = 0.05f;
    static constexpr float FULL_ROW_SECONDS = 0.22f;

    OrvaneGame::WordPos wordPos = OrvaneGame::WordPos::None;
    int letterCount = 5;
    std::string mCurWord;
    std::vector<Engine::Text*> letterSpots;
    std::vector<Engine::Image*> letterSquares;
    std::string blankLightLetterSprite = ThemePalette::Sprite(SpriteRole::BlankSquare, ThemeId::Light);
    std::string blankDarkLetterSprite = ThemePalette::Sprite(SpriteRole::BlankSquare, ThemeId::Dark);
    std::array<std::string, 3> letterSquareLightSprites = ThemePalette::SquareSprites(ThemeId::Light);
    std::array<std::string, 3> letterSquareDarkSprites = ThemePalette::SquareSprites(ThemeId::Dark);
    std::array<std::string, 3> letterSquareBlindLightSprites = ThemePalette::SquareSprites(ThemeId::ColorBlindLight);
    std::array<std::string, 3> letterSquareBlindDarkSprites = ThemePalette::SquareSprites(ThemeId::ColorBlindDark);
    std::vector<Engine::Image*> borderes;
    bool mStopUpdate = false;

    // Registers "Orvane.UI.Line" with the template registry (the start-up
    // does it through ComponentCatalogue; callable again after a reset).
    static bool RegisterComponent();
    void ReadTemplateFields(const Engine::JsonFields& fields);

    // Finds the squares, letters and borders among the children (see the
    // top of this file). Runs by itself on first use; again after the
    // children change.
    void Bind();

    const std::string& GetCurWord() const { return mCurWord; }
    // Takes the text only while the row's board is unsolved. A current
    // row answers the change in motion: the new letter's square pops, the
    // emptied square gives way, a row that fills up swells.
    void SetCurWord(const std::string& word);

    // True once the row holds a submitted word: it no longer follows the
    // typed text.
    bool GetStopUpdate() const { return mStopUpdate; }
    void SetStopUpdate(bool stopUpdate);

    // The row's per-frame update (on only for the current row of a board).
    bool IsUpdateOn() const { return mUpdateOn; }
    void SetUpdateOn(bool on);

    // Checks the submitted word: refused with the tip "Not in word list" and
    // a shake when the dictionary lacks it (false); otherwise the game takes
    // it (GameManager::EnterGuess: counted, marked, this row and the keys
    // coloured, the board on its next row unless the word solved it), and
    // the answer is true. Touch input is locked meanwhile.
    bool CheckWord();
    // Shows a submitted word: its letters without borders, squares and
    // letters coloured by the marks (0, 1, 2; others left as they are);
    // the row no longer follows the typed text.
    void ShowGuess(const std::string& word, const std::vector<int>& marks);
    // The same end state, reached by the reveal: the letters at once, each
    // square turning to its mark one after the other; with solvesBoard the
    // row then bounces and plays the solved sound. A later ShowGuess, Reset
    // or reveal of this row ends the motion where its marks are final.
    // Answers the seconds until the last square has turned. With reduced
    // motion nothing turns or bounces: the marks show at once (0 s), with
    // the solved sound.
    float RevealGuess(const std::string& word, const std::vector<int>& marks, bool solvesBoard);
    // The seconds a reveal of this many squares takes to turn them all.
    static float RevealSeconds(int squares);
    // True while a reveal of this row is running.
    bool IsRevealing() const;
    // A row its solved board will not use: the squares fade back to
    // DIM_ALPHA after delay seconds (at once with a negative delay). Reset
    // brings them back.
    void Dim(float delaySeconds);
    // Colours squares and letters from the evaluation of mCurWord without
    // touching keys or row order (restored and revived rows).
    void JustCheckLineWord();
    // Draws the typed text: letters in the typed colour, a border under each.
    void UpdateWord();
    // Writes the letters of mCurWord and hides every border.
    void UpdateWordWithoutBorder();
    // Blank row: no letters, blank squares, no borders, following the typed text.
    void Reset();
    // The refusal animation; ignored while the row is already animating
    // and with reduced motion (the refusal sound stays).
    void Shake();
    // Re-theme after a change of dark or colour-blind mode.
    void RefreshLetterSquares();
    void RefreshLetterSpots();

    // The sprite name a square shows (or would show, when the atlas lacks
    // it); empty for a square that does not exist.
    std::string GetSquareSpriteName(int index) const;

    bool WantsUpdate() const override { return true; }
    void Update(float deltaSeconds) override;
    void OnEnable() override;

private:
    void EnsureBound();
    void SetSquare(int index, const std::string& spriteName, const Engine::Color& fallbackColor);
    void SetSquare(int index, const std::string& spriteName, Engine::SpritePtr sprite,
                   const Engine::Color& fallbackColor);
    void SetSquareByState(int index, int state);
    void SetBlankSquare(int index);
    void ColorLetterByState(int index, int state);
    void StyleLetterFont(Engine::Text& letter) const;
    const std::array<std::string, 3>& SpritesForModes() const;
    const std::array<std::string, 3>& PlainSpritesForTheme() const;
    const std::string& BlankSpriteForTheme() const;
    void ShowMarks(const std::vector<int>& marks);
    void ShowMark(int index, int state);
    Engine::GameObject* SquareObject(int index) const;
    // Ends the reveal, the bounces and the dimming: every square at full
    // size and alpha.
    void StopMotion();
    void PunchSquare(int index, float amount, float seconds);
    // Typing answered in motion; nothing moves with reduced motion.
    void AnswerTyping(size_t oldLength);
    static void PlaySolvedSound();

    std::vector<std::string> mSquareSpriteNames;
    Engine::Tween mShake;
    Engine::Tween mReveal;
    bool mUpdateOn = false;
    bool mBound = false;
    bool mStarted = false;
};

}  // namespace Orvane::UI
