/*
 * Draws one row of letter squares on a board, from typing through the evaluated guess to later
 * theme changes. SetCurWord() stores the typed text and Update() redraws it each frame until
 * mStopUpdate is set; CheckWord() sets that flag and hands the word to the game, and ShowGuess()
 * or RevealGuess() paints the marks. Reset() blanks the row and opens it for typing again. A
 * square's state is not stored as a number: RefreshLetterSquares() reads it back from the sprite's
 * name, so sprite names carry meaning here.
 */
#include "core/Line.h"

#include <algorithm>
#include <string_view>

#include "app/ConstDefine.h"
#include "app/GameFacade.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "core/GameManager.h"
#include "core/KeyboardKey.h"
#include "core/Theme.h"
#include "core/ThemePaint.h"
#include "core/WordManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "ui/ReducedMotion.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::ConstDefine;
using OrvaneGame::GameManager;
using OrvaneGame::WordPos;


// Covers 0, 1 and 2, the indexes of a sprite triple. NOT_MARKED is -1, so this test must come
// before a state is used to pick a sprite.
bool IsMarked(int state) { return state >= ConstDefine::NOT_IN_WORD_STATE && state <= ConstDefine::IN_WORD_RIGHT_POS_STATE; }

// The colour a square shows for its state when its sprite is missing.
Engine::Color StateColor(int state) { return ThemePalette::StateColor(state, Theme::Current()); }

// The two found states share one letter colour, because the square behind the letter already tells
// them apart.
ColorRole EvaluatedLetterRole(int state) {
    return state == ConstDefine::NOT_IN_WORD_STATE ? ColorRole::AbsentLetter : ColorRole::FoundLetter;
}

void SetActive(Engine::Image* image, bool active) {
    if (image != nullptr && image->GetGameObject() != nullptr) image->GetGameObject()->SetActive(active);
}

// substr() cuts at the end of a shorter text instead of failing, so an empty sprite name simply
// matches no prefix.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The position in the list is the state: absent, in the word but misplaced, then in the right
// place. A template that leaves the field out keeps the fallback, while a list of another length
// or with a non-string entry is reported through Fail().
std::array<std::string, 3> ReadSpriteTriple(const Engine::JsonFields& fields, std::string_view key,
                                            const std::array<std::string, 3>& fallback) {
    if (!fields.Has(key)) return fallback;
    const nlohmann::json& names = fields.GetArray(key);
    if (names.size() != 3) fields.Fail(key, "expected 3 sprite names (states 0, 1, 2)");
    std::array<std::string, 3> result;
    for (size_t i = 0; i < 3; ++i) {
        if (!names[i].is_string()) fields.Fail(key, "expected sprite names as strings");
        result[i] = names[i].get<std::string>();
    }
    return result;
}

template <typename T>
T* FindComponent(Engine::GameObject& root, const std::string& path) {
    Engine::GameObject* object = root.Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The second callback reads the fields into a temporary Line that is dropped at once, so both
// callbacks apply the same checks and cannot drift apart.
bool Line::RegisterComponent() {
    Engine::TemplateRegistry::RegisterComponent(
        COMPONENT_NAME,
        [](Engine::GameObject& object, const Engine::JsonFields& fields) {
            object.AddComponent<Line>()->ReadTemplateFields(fields);
        },
        [](const Engine::JsonFields& fields) { Line().ReadTemplateFields(fields); });
    return true;
}

// Each field falls back to the member's present value, so a template names only what differs from
// the defaults. A new field must also be added to the list of known keys, or templates using it
// are rejected.
void Line::ReadTemplateFields(const Engine::JsonFields& fields) {
    fields.RejectUnknownKeys({"type", "wordPos", "letterCount", "blankLightLetterSprite", "blankDarkLetterSprite",
                              "letterSquareLightSprites", "letterSquareDarkSprites", "letterSquareBlindLightSprites",
                              "letterSquareBlindDarkSprites"});
    wordPos = fields.GetEnum<WordPos>("wordPos", wordPos,
                                      {{"None", WordPos::None},
                                       {"LeftTop", WordPos::LeftTop},
                                       {"RightTop", WordPos::RightTop},
                                       {"LeftBottom", WordPos::LeftBottom},
                                       {"RightBottom", WordPos::RightBottom}});
    letterCount = fields.GetInt("letterCount", letterCount);
    if (letterCount < 1) fields.Fail("letterCount", "expected at least 1 square");
    blankLightLetterSprite = fields.GetString("blankLightLetterSprite", blankLightLetterSprite);
    blankDarkLetterSprite = fields.GetString("blankDarkLetterSprite", blankDarkLetterSprite);
    letterSquareLightSprites = ReadSpriteTriple(fields, "letterSquareLightSprites", letterSquareLightSprites);
    letterSquareDarkSprites = ReadSpriteTriple(fields, "letterSquareDarkSprites", letterSquareDarkSprites);
    letterSquareBlindLightSprites =
        ReadSpriteTriple(fields, "letterSquareBlindLightSprites", letterSquareBlindLightSprites);
    letterSquareBlindDarkSprites = ReadSpriteTriple(fields, "letterSquareBlindDarkSprites", letterSquareBlindDarkSprites);
}

// Sizes the vectors to letterCount before looking for the object, so the other methods can index
// them even when nothing was found. Squares are named from "square0" up, each with "letter" and
// "border" below it. A missing part is logged and stays null, which leaves a gap in the row but
// does not stop the rest. Changing letterCount later requires another Bind().
void Line::Bind() {
    mBound = true;
    letterSpots.assign(letterCount, nullptr);
    letterSquares.assign(letterCount, nullptr);
    borderes.assign(letterCount, nullptr);
    mSquareSpriteNames.assign(letterCount, std::string());
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    for (int i = 0; i < letterCount; ++i) {
        const std::string square = "square" + std::to_string(i);
        letterSquares[i] = FindComponent<Engine::Image>(*self, square);
        letterSpots[i] = FindComponent<Engine::Text>(*self, square + "/letter");
        borderes[i] = FindComponent<Engine::Image>(*self, square + "/border");
        if (letterSquares[i] == nullptr || letterSpots[i] == nullptr || borderes[i] == nullptr)
            LogManager::LogWarning("Line ", self->GetPath(), ": ", square, " lacks its image, letter or border");
    }
}

void Line::EnsureBound() {
    if (!mBound) Bind();
    // The first use of a row starts it blank, whether that is its first
    // frame or the game touching it before then.
    if (!mStarted) {
        // Must be set before Reset(), which calls EnsureBound() itself and would otherwise recurse
        // without end.
        mStarted = true;
        Reset();
    }
}

void Line::OnEnable() { EnsureBound(); }

// A solved board ignores further typing and keeps the word it has. Otherwise the text is stored
// even when the row is not updating; only the typing animation depends on the two flags, and the
// letters themselves are drawn by Update(). EnsureBound() has to run first, since the first use
// resets the row and would wipe a word stored before it.
void Line::SetCurWord(const std::string& word) {
    EnsureBound();
    if (GameManager::Instance().GetWordResult(wordPos) == GameManager::RESULT_SOLVED) return;
    const size_t oldLength = mCurWord.size();
    mCurWord = word;
    if (mUpdateOn && !mStopUpdate) AnswerTyping(oldLength);
}

// Works out from the lengths alone what was typed. Going from 2 to 3 letters pops square 2, and
// going from 3 back to 2 also moves square 2, the one just emptied. Filling the last square
// punches the whole row as well. Larger jumps, such as 5 to 0 when the text is cleared, move
// nothing. The deletion test adds 1 to the new length because subtracting from an unsigned old
// length of 0 would wrap around.
void Line::AnswerTyping(size_t oldLength) {
    if (ReducedMotion::IsOn()) return;
    const size_t length = mCurWord.size();
    if (length == oldLength + 1) {
        PunchSquare(static_cast<int>(oldLength), POP_SCALE, POP_SECONDS);
        if (static_cast<int>(length) == letterCount && GetGameObject() != nullptr)
            Engine::TweenShortcuts::PunchScale(GetGameObject(), Engine::Vec3(FULL_ROW_SCALE, FULL_ROW_SCALE, 0),
                                               FULL_ROW_SECONDS, 2, 0.5f);
    } else if (length + 1 == oldLength) {
        PunchSquare(static_cast<int>(length), DELETE_SCALE, DELETE_SECONDS);
    }
}

void Line::PunchSquare(int index, float amount, float seconds) {
    Engine::GameObject* square = SquareObject(index);
    if (square == nullptr) return;
    // A quick second key press restarts the pop from full size.
    Engine::TweenManager::Main().KillTweensOf(square);
    square->Rect().localScale = Engine::Vec3(1, 1, 1);
    Engine::TweenShortcuts::PunchScale(square, Engine::Vec3(amount, amount, 0), seconds, 1, 0);
}

// Two flags must agree before the row follows the typing: mUpdateOn is changed only through
// SetUpdateOn(), while mStopUpdate is also set when a guess is submitted or shown and cleared by
// Reset().
void Line::SetStopUpdate(bool stopUpdate) {
    EnsureBound();
    mStopUpdate = stopUpdate;
}

void Line::SetUpdateOn(bool on) {
    EnsureBound();
    mUpdateOn = on;
}

// Redraws from mCurWord each frame, including the typed letter colour and the borders, so
// mStopUpdate must be set before marks are painted or the next frame would paint over them.
void Line::Update(float /*deltaSeconds*/) {
    if (mUpdateOn && !mStopUpdate) UpdateWord();
}

// Returns false for a word not in the list, after a tip and a shake; the text and the flags stay
// untouched, so the player can go on editing. The length is not checked here beyond what the word
// list itself accepts.
bool Line::CheckWord() {
    EnsureBound();
    GameManager& game = GameManager::Instance();
    if (!OrvaneGame::WordManager::Instance().IsAWord(mCurWord)) {
        Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::UPDATE_TIPS_TEXT,
                                                                    std::string(NOT_IN_WORD_LIST_TIP));
        Shake();
        return false;
    }
    // Touch stays locked while the guess is evaluated and is released right after EnterGuess()
    // returns, which can be before the reveal has finished turning.
    if (UIManager* ui = UIManager::Instance()) ui->LockTouch();
    mStopUpdate = true;
    // The game takes the word and draws the outcome back on this row and
    // the keys.
    const std::string word = mCurWord;
    // Takes the local copy because ShowGuess() and RevealGuess() assign mCurWord, and a reference
    // to that member could change during the call.
    game.EnterGuess(wordPos, word);
    if (UIManager* ui = UIManager::Instance()) ui->UnlockTouch();
    return true;
}

// Paints a finished guess without animation. Motion is stopped first, since a reveal still running
// could later put its own sprites over these marks.
void Line::ShowGuess(const std::string& word, const std::vector<int>& marks) {
    EnsureBound();
    StopMotion();
    mStopUpdate = true;
    mCurWord = word;
    UpdateWordWithoutBorder();
    ShowMarks(marks);
}

// The last square starts after squares - 1 staggers and then needs one full flip: five squares
// take 4 * FLIP_STAGGER + FLIP_SECONDS. An empty row takes no time.
float Line::RevealSeconds(int squares) {
    return squares > 0 ? static_cast<float>(squares - 1) * FLIP_STAGGER + FLIP_SECONDS : 0.0f;
}

void Line::PlaySolvedSound() {
    Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                                                                std::string(SND_BOARD_SOLVED));
}

// Returns the seconds until the last square has turned, or 0 when reduced motion shows the row at
// once. The wave after a solved board comes on top of that time. The text is written before the
// turn starts, so the letters are readable while the marks are still hidden.
float Line::RevealGuess(const std::string& word, const std::vector<int>& marks, bool solvesBoard) {
    if (ReducedMotion::IsOn()) {
        // Nothing turns: the whole row takes its marks at once.
        ShowGuess(word, marks);
        if (solvesBoard) PlaySolvedSound();
        return 0;
    }
    EnsureBound();
    StopMotion();
    mStopUpdate = true;
    mCurWord = word;
    UpdateWordWithoutBorder();
    // One timeline for the row, bound to it: it ends with the row's object.
    Engine::Sequence reveal = Engine::Sequence::Create(GetGameObject());
    const float half = FLIP_SECONDS / 2;
    for (int i = 0; i < letterCount; ++i) {
        // Squares beyond the end of marks count as unmarked: they turn with the others but keep
        // their sprite and letter colour.
        const int state = i < static_cast<int>(marks.size()) ? marks[i] : ConstDefine::NOT_MARKED;
        Engine::GameObject* square = SquareObject(i);
        // With no square to turn there is no moment to wait for, so the mark is applied at once
        // and the letter still gets its colour.
        if (square == nullptr) {
            ShowMark(i, state);
            continue;
        }
        // Square i starts i staggers after the first, closes to height 0 in the first half of its
        // flip and opens again in the second.
        const float start = static_cast<float>(i) * FLIP_STAGGER;
        reveal.Insert(start, Engine::TweenShortcuts::Scale(square, Engine::Vec3(1, 0, 1), half)
                                 .SetEase(Engine::Ease::InQuad));
        // The sprite is looked up now, so the turn itself allocates nothing.
        if (IsMarked(state)) {
            Engine::SpritePtr sprite = Theme::LoadGameSprite(SpritesForModes()[state]);
            // Runs at the halfway point, when the square is flat, so the change of sprite and
            // letter colour is not seen.
            reveal.InsertCallback(start + half, [this, i, state, sprite] {
                SetSquare(i, SpritesForModes()[state], sprite, StateColor(state));
                ColorLetterByState(i, state);
            });
        }
        reveal.Insert(start + half, Engine::TweenShortcuts::Scale(square, Engine::Vec3(1, 1, 1), half)
                                        .SetEase(Engine::Ease::OutQuad));
    }
    const float turned = RevealSeconds(letterCount);
    if (solvesBoard) {
        // Both the sound and the wave wait until the last square is open. The wave also keeps it
        // clear of the flips, as two tweens on one scale would disturb each other.
        reveal.InsertCallback(turned, [] { PlaySolvedSound(); });
        for (int i = 0; i < letterCount; ++i)
            if (Engine::GameObject* square = SquareObject(i))
                reveal.Insert(turned + static_cast<float>(i) * WAVE_STAGGER,
                              Engine::TweenShortcuts::PunchScale(square, Engine::Vec3(WAVE_SCALE, WAVE_SCALE, 0),
                                                                 WAVE_SECONDS, 1, 0));
    }
    mReveal = reveal;
    return turned;
}

bool Line::IsRevealing() const { return mReveal.IsActive(); }

// A negative delay dims at once; zero or more starts a fade after that many seconds. StopMotion()
// puts the opacity back to 1, so dimming has to follow ShowGuess() or RevealGuess(), not precede
// them.
void Line::Dim(float delaySeconds) {
    EnsureBound();
    for (Engine::Image* square : letterSquares) {
        if (square == nullptr) continue;
        if (delaySeconds < 0)
            square->SetAlpha(DIM_ALPHA);
        else
            Engine::TweenShortcuts::Fade(square, DIM_ALPHA, DIM_SECONDS).SetDelay(delaySeconds);
    }
}

// Brings the squares to rest at full size and opacity. Killing the reveal drops the callbacks it
// had left, and a square caught in mid-turn could be flat, which is why the scale is written back
// by hand. The second loop bound covers letterCount differing from the size the row was bound
// with.
void Line::StopMotion() {
    mReveal.Kill();
    for (int i = 0; i < letterCount && i < static_cast<int>(letterSquares.size()); ++i) {
        Engine::GameObject* square = SquareObject(i);
        if (square == nullptr) continue;
        Engine::TweenManager::Main().KillTweensOf(square);
        square->Rect().localScale = Engine::Vec3(1, 1, 1);
        letterSquares[i]->SetAlpha(1);
    }
}

// Gives null for an index outside the row as well as for a missing image, so callers need only one
// test, for example when more letters are typed than there are squares.
Engine::GameObject* Line::SquareObject(int index) const {
    if (index < 0 || index >= static_cast<int>(letterSquares.size()) || letterSquares[index] == nullptr)
        return nullptr;
    return letterSquares[index]->GetGameObject();
}

// Paints the marks for the current word straight away, without submitting it, playing a reveal or
// changing mStopUpdate.
void Line::JustCheckLineWord() {
    EnsureBound();
    ShowMarks(GameManager::Instance().CompareWord(mCurWord, wordPos, false));
}

// Stops at the shorter of the row and the list, and ShowMark() skips entries of -1, so a partial
// list changes only the squares it has marks for.
void Line::ShowMarks(const std::vector<int>& marks) {
    for (int i = 0; i < letterCount && i < static_cast<int>(marks.size()); ++i) ShowMark(i, marks[i]);
}

void Line::ShowMark(int index, int state) {
    if (!IsMarked(state) || index >= static_cast<int>(letterSquares.size())) return;
    SetSquareByState(index, state);
    ColorLetterByState(index, state);
}

// With "CA" in a row of five, squares 0 and 1 get a letter and a border while 2 to 4 are emptied,
// which is also how a deleted letter disappears. Text beyond the last square is not drawn.
void Line::UpdateWord() {
    EnsureBound();
    const Engine::Color typed = Theme::Color(ColorRole::TypedLetter);
    for (int i = 0; i < letterCount; ++i) {
        const bool hasLetter = i < static_cast<int>(mCurWord.size());
        if (Engine::Text* letter = letterSpots[i]) {
            letter->SetText(hasLetter ? std::string(1, mCurWord[i]) : std::string());
            if (hasLetter) ThemePaint::Color(letter, typed);
        }
        SetActive(borderes[i], hasLetter);
    }
}

// Evaluated squares show their state by sprite, so the typing border is hidden on all of them. The
// letter colour is left for the marks to set.
void Line::UpdateWordWithoutBorder() {
    EnsureBound();
    for (int i = 0; i < letterCount; ++i) {
        const bool hasLetter = i < static_cast<int>(mCurWord.size());
        if (Engine::Text* letter = letterSpots[i])
            letter->SetText(hasLetter ? std::string(1, mCurWord[i]) : std::string());
        SetActive(borderes[i], false);
    }
}

// Motion stops first, or a reveal in progress would colour the blank squares again. On a row not
// used before, EnsureBound() has already run a full reset by the time it returns, and the second
// pass just repeats it. mUpdateOn is kept, so a row that was switched off stays off.
void Line::Reset() {
    EnsureBound();
    StopMotion();
    const Engine::Color typed = Theme::Color(ColorRole::TypedLetter);
    for (int i = 0; i < letterCount; ++i) {
        if (Engine::Text* letter = letterSpots[i]) {
            letter->SetText(std::string());
            ThemePaint::Color(letter, typed);
            StyleLetterFont(*letter);
        }
        SetBlankSquare(i);
        SetActive(borderes[i], false);
    }
    mStopUpdate = false;
    mCurWord.clear();
}

void Line::Shake() {
    Engine::GameObject* self = GetGameObject();
    // A shake already running is left to finish; starting another from a displaced row would take
    // the wrong place as its rest position.
    if (self == nullptr || mShake.IsActive() || ReducedMotion::IsOn()) return;
    // Wider rows move further, in proportion to their width, but a narrow one still moves by at
    // least the minimum.
    const float strength = std::max(SHAKE_MIN_STRENGTH, SHAKE_ROW_FRACTION * self->Rect().GetSize().x);
    mShake = Engine::TweenShortcuts::PunchPosition(self, Engine::Vec3(strength, 0, 0), SHAKE_SECONDS, SHAKE_VIBRATO,
                                                   SHAKE_ELASTICITY);
}

// Recovers each state from the start of the sprite name and sets the matching sprite of the
// current theme. Green and orange both mean state 2, yellow and blue state 1, so a row can change
// between normal and colour-blind colours. Sprite names given in a template must begin with one of
// these prefixes; a square with another name keeps its old sprite.
void Line::RefreshLetterSquares() {
    EnsureBound();
    // A reveal under way ends first, so that every square is re-themed from
    // its final sprite.
    if (mReveal.IsActive()) mReveal.Complete();
    const Engine::SpritePtr border = Theme::LoadSprite(SpriteRole::SquareBorder);
    for (int i = 0; i < letterCount; ++i) {
        if (border && borderes[i] != nullptr) borderes[i]->SetSprite(border);
        const std::string name = GetSquareSpriteName(i);
        if (StartsWith(name, "tex_white")) {
            SetBlankSquare(i);
        } else if (StartsWith(name, "tex_gray")) {
            // Absent letters look the same with colour-blind colours.
            SetSquare(i, PlainSpritesForTheme()[ConstDefine::NOT_IN_WORD_STATE],
                      StateColor(ConstDefine::NOT_IN_WORD_STATE));
        } else if (StartsWith(name, "tex_green") || StartsWith(name, "tex_orange")) {
            SetSquareByState(i, ConstDefine::IN_WORD_RIGHT_POS_STATE);
        } else if (StartsWith(name, "tex_yellow") || StartsWith(name, "tex_blue")) {
            SetSquareByState(i, ConstDefine::IN_WORD_WRONG_POS_STATE);
        }
    }
}

void Line::RefreshLetterSpots() {
    EnsureBound();
    // A row that has not been submitted shows (or will show) typed letters.
    const Engine::Color typed = Theme::Color(ColorRole::TypedLetter);
    for (Engine::Text* letter : letterSpots) {
        if (letter == nullptr) continue;
        StyleLetterFont(*letter);
        // A submitted row skips this, as its letter colours come from the marks below rather than
        // from typing.
        if (!mStopUpdate) ThemePaint::Color(letter, typed);
    }
    // An incomplete word has no marks to colour by, so its letters keep the colour they have at
    // this point.
    if (static_cast<int>(mCurWord.size()) < ConstDefine::WORD_LEN) return;
    // The side-effect-free form: the board form would record a board as
    // solved when its word is typed here but not yet submitted.
    const GameManager& game = GameManager::Instance();
    const std::vector<int> marks = game.CompareWord(mCurWord, game.GetWord(wordPos));
    for (int i = 0; i < letterCount && i < static_cast<int>(marks.size()); ++i)
        if (IsMarked(marks[i])) ColorLetterByState(i, marks[i]);
}

// Prefers the name of the sprite in use and falls back to the name last asked for. That lets a
// square whose sprite could not be loaded still tell its state to RefreshLetterSquares().
std::string Line::GetSquareSpriteName(int index) const {
    if (index < 0 || index >= static_cast<int>(letterSquares.size())) return {};
    const Engine::Image* square = letterSquares[index];
    if (square != nullptr && square->sprite) return square->sprite->name;
    return index < static_cast<int>(mSquareSpriteNames.size()) ? mSquareSpriteNames[index] : std::string();
}

void Line::SetSquare(int index, const std::string& spriteName, const Engine::Color& fallbackColor) {
    SetSquare(index, spriteName, Theme::LoadGameSprite(spriteName), fallbackColor);
}

// Takes a sprite that is already loaded, as the reveal needs. The name is recorded even when the
// sprite or the square is missing. The index must lie within the row, because letterSquares is
// read without a check.
void Line::SetSquare(int index, const std::string& spriteName, Engine::SpritePtr sprite,
                     const Engine::Color& fallbackColor) {
    if (index < static_cast<int>(mSquareSpriteNames.size())) mSquareSpriteNames[index] = spriteName;
    Engine::Image* square = letterSquares[index];
    if (square == nullptr) return;
    // With its sprite the square is drawn as the sprite is; without one, its
    // own colour shows the state.
    ThemePaint::Color(square, sprite ? Theme::Color(ColorRole::SpriteAsDrawn) : fallbackColor);
    // Moved only here, at the end: the colour above depends on whether sprite is set, and a
    // moved-from pointer would look like a missing sprite.
    square->SetSprite(std::move(sprite));
}

// The state must be 0, 1 or 2, because it indexes the triple directly; callers test with
// IsMarked() or pass one of the constants.
void Line::SetSquareByState(int index, int state) { SetSquare(index, SpritesForModes()[state], StateColor(state)); }

void Line::SetBlankSquare(int index) {
    SetSquare(index, BlankSpriteForTheme(), Theme::Color(ColorRole::BlankSquareWithoutSprite));
}

void Line::ColorLetterByState(int index, int state) {
    ThemePaint::Color(letterSpots[index], EvaluatedLetterRole(state));
}

// Letters are bold in the dark theme.
void Line::StyleLetterFont(Engine::Text& letter) const { letter.bold = Theme::IsDark(); }

// Light leaves the switch and shares the final return, so a theme value without its own case also
// gets the light sprites.
const std::array<std::string, 3>& Line::SpritesForModes() const {
    switch (Theme::Current()) {
        case ThemeId::Light: break;
        case ThemeId::Dark: return letterSquareDarkSprites;
        case ThemeId::ColorBlindLight: return letterSquareBlindLightSprites;
        case ThemeId::ColorBlindDark: return letterSquareBlindDarkSprites;
    }
    return letterSquareLightSprites;
}

// Looks only at dark or light and leaves the colour-blind sets out, which suits absent squares.
const std::array<std::string, 3>& Line::PlainSpritesForTheme() const {
    return Theme::IsDark() ? letterSquareDarkSprites : letterSquareLightSprites;
}

// Blank squares carry no state, so one light and one dark sprite are enough for the four themes.
const std::string& Line::BlankSpriteForTheme() const {
    return Theme::IsDark() ? blankDarkLetterSprite : blankLightLetterSprite;
}

}  // namespace Orvane::UI
