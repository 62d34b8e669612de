/*
 * Turns a press on one keyboard key into a sound and a call to the keyboard, and paints the key
 * from the states its letter has reached on the boards. The child objects are looked up once, so
 * methods that touch them start with EnsureBound(). Storing a state and painting it are separate
 * steps: RaiseState() and SetState() draw nothing until a colouring method is called. Painting
 * reads the solved boards, the player's settings and the theme at the moment of the call, so a
 * change in one of them shows only after the next repaint.
 */
#include "core/KeyboardKey.h"

#include <algorithm>

#include "app/ConstDefine.h"
#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "core/GameManager.h"
#include "core/KeyboardController.h"
#include "core/Theme.h"
#include "core/ThemePalette.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "player/UserProxy.h"
#include "ui/ReducedMotion.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::ConstDefine;
using OrvaneGame::BOARD_ORDER;
using OrvaneGame::GameManager;
using OrvaneGame::WordPos;

const Brickfold::Scripts::Proxies::UserProxy* Settings() { return Brickfold::Scripts::GetUserProxy(); }
// With no user proxy at hand both settings read as off, so the key still works with a single
// colour and without the hard-mode block.
bool IsMultiColor() { return Settings() != nullptr && Settings()->GetMultiColor(); }
bool IsHardMode() { return Settings() != nullptr && Settings()->GetHardMode(); }

bool IsSolved(WordPos wordPos) { return GameManager::Instance().GetWordResult(wordPos) == GameManager::RESULT_SOLVED; }

void PlaySound(const char* clip) {
    Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                                                                std::string(clip));
}

// Activates the image's object as well as colouring it, because a mark on an inactive object would
// take the colour and still not be seen.
void Show(Engine::Image& image, const Engine::Color& color) {
    if (Engine::GameObject* object = image.GetGameObject()) object->SetActive(true);
    image.SetColor(color);
}

// The distinct values among a key's four board states, found without a
// container: recolouring the keys allocates nothing.
struct DistinctStates {
    int count = 0;
    int lowest = 0;
    int highest = 0;
};

// Scans the boards in order and keeps each new state in a small array whose first count entries
// are in use. States -1, 0, 0, 2 give count 3, lowest -1 and highest 2. The first state seeds
// lowest and highest, since their initial 0 would be wrong for a key whose states are all 1 or all
// -1.
template <typename Key>
DistinctStates DistinctStatesOf(const Key& key) {
    int values[4] = {};
    DistinctStates result;
    for (WordPos board : BOARD_ORDER) {
        const int state = key.GetState(board);
        if (std::find(values, values + result.count, state) != values + result.count) continue;
        values[result.count] = state;
        result.lowest = result.count == 0 ? state : std::min(result.lowest, state);
        result.highest = result.count == 0 ? state : std::max(result.highest, state);
        ++result.count;
    }
    return result;
}

template <typename T>
T* FindComponent(Engine::GameObject& root, const char* path) {
    Engine::GameObject* object = root.Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Fills in an unmarked entry for each board, so the state map is complete before the key is bound
// to its object.
KeyboardKey::KeyboardKey() { ResetKeyState(); }

bool KeyboardKey::RegisterComponent() {
    Engine::TemplateRegistry::RegisterComponent(
        COMPONENT_NAME,
        [](Engine::GameObject& object, const Engine::JsonFields& fields) {
            fields.RejectUnknownKeys({"type"});
            object.AddComponent<KeyboardKey>();
        },
        [](const Engine::JsonFields& fields) { fields.RejectUnknownKeys({"type"}); });
    return true;
}

// A key without an object counts as bound too and is not looked up again on later calls; call
// Bind() directly to retry. Children that are not found stay null, which is normal for the corners
// of Enter and Backspace, so the painting methods test each pointer before use.
void KeyboardKey::Bind() {
    mBound = true;
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    mKeyCharacter = self->GetName();
    mKeyController = self->GetParent() != nullptr ? self->GetParent()->GetComponentInParent<KeyboardController>()
                                                  : nullptr;
    mBackground = self->GetComponent<Engine::Image>();
    mButton = self->GetComponent<Engine::Button>();
    mLetter = FindComponent<Engine::Text>(*self, "letter");
    mCornerHolder = self->Find("corners");
    leftTop = FindComponent<Engine::Image>(*self, "corners/leftTop");
    rightTop = FindComponent<Engine::Image>(*self, "corners/rightTop");
    leftBottom = FindComponent<Engine::Image>(*self, "corners/leftBottom");
    rightBottom = FindComponent<Engine::Image>(*self, "corners/rightBottom");
    if (mButton != nullptr) {
        mClick = mButton->OnClick().Subscribe([this](const Engine::Unit&) { OnPress(); });
        mHold = mButton->OnPressed().Subscribe([this](const bool& held) { ShowHeld(held); });
    }
    // Letter keys start with their marks hidden and in the background colour, so no mark stands
    // out before a state has been painted.
    if (IsLetterKey()) {
        if (mCornerHolder != nullptr) mCornerHolder->SetActive(false);
        PaintCorners(Theme::Color(ColorRole::KeyBackground));
    }
}

void KeyboardKey::EnsureBound() {
    if (!mBound) Bind();
}

void KeyboardKey::OnEnable() { EnsureBound(); }

bool KeyboardKey::IsLetterKey() const { return mKeyCharacter != ENTER && mKeyCharacter != BACKSPACE; }

// The hard-mode test comes first, so a blocked key neither moves nor makes a sound. The character
// then decides the call: "Backspace" deletes, "Enter" submits, and any other name is passed on as
// the typed letter.
void KeyboardKey::OnPress() {
    EnsureBound();
    if (IsHardMode() && IsAllWrong()) return;
    if (mKeyController == nullptr) return;
    // While a finger holds the key, ShowHeld() has already sunk it; flashing as well would kill
    // that tween and spring the key back under the finger.
    if (!mHeld) FlashPressed();
    if (mKeyCharacter == BACKSPACE) {
        PlaySound(SND_BACKSPACE);
        mKeyController->Backspace();
    } else if (mKeyCharacter == ENTER) {
        PlaySound(SND_ENTER);
        mKeyController->Enter();
    } else {
        PlaySound(SND_CHARACTER);
        mKeyController->GetKey(mKeyCharacter);
    }
}

int KeyboardKey::GetState(WordPos wordPos) const {
    const auto it = mStateDict.find(wordPos);
    return it != mStateDict.end() ? it->second : ConstDefine::NOT_MARKED;
}

void KeyboardKey::SetState(WordPos wordPos, int state) { mStateDict[wordPos] = state; }

// Equal marks pass the test and just store the same value. Marks 1, 0, 2, 1 arriving in turn for a
// fresh key leave it at 1, 1, 2, 2, so a later guess with the letter in a worse place cannot hide
// what is known.
void KeyboardKey::RaiseState(WordPos wordPos, int mark) {
    const int current = GetState(wordPos);
    if (current != ConstDefine::IN_WORD_RIGHT_POS_STATE && mark >= current) SetState(wordPos, mark);
}

void KeyboardKey::ResetKeyState() {
    for (WordPos board : BOARD_ORDER) mStateDict[board] = ConstDefine::NOT_MARKED;
}

// A board counts as settled when the letter is absent there or the board is solved, and the key is
// all wrong once four boards are settled. With two boards at 0 and two solved boards at 2 and -1
// the sum is 2 + 2 = 4, so the result is true. One unsolved board still at -1, 1 or 2 keeps the
// sum at 3 or less.
bool KeyboardKey::IsAllWrong() const {
    int absent = 0;
    int solvedUnmarked = 0;
    int solvedNotAbsent = 0;
    for (WordPos board : BOARD_ORDER) {
        const int state = GetState(board);
        if (state == ConstDefine::NOT_IN_WORD_STATE) ++absent;
        if (!IsSolved(board)) continue;
        if (state == ConstDefine::NOT_MARKED) ++solvedUnmarked;
        if (state != ConstDefine::NOT_IN_WORD_STATE) ++solvedNotAbsent;
    }
    if (absent == 4) return true;
    // A finished game with the letter never tried says nothing about it.
    if (solvedUnmarked == 4) return false;
    return absent + solvedNotAbsent == 4;
}

bool KeyboardKey::HasWordRightAtLeast() const { return GameManager::Instance().GetCorrectWordNum() > 0; }

// May return null when the key has no such corner. WordPos::None has no corner and falls through
// to the background.
Engine::Image* KeyboardKey::CornerOf(WordPos wordPos) const {
    switch (wordPos) {
        case WordPos::LeftTop: return leftTop;
        case WordPos::RightTop: return rightTop;
        case WordPos::LeftBottom: return leftBottom;
        case WordPos::RightBottom: return rightBottom;
        case WordPos::None: break;
    }
    return mBackground;
}

// The setting decides the target on each call. With multi-colour off, wordPos is ignored and every
// call paints the same background, so the last colour wins.
void KeyboardKey::SetColor(const Engine::Color& color, WordPos wordPos) {
    EnsureBound();
    Engine::Image* target = mBackground;
    if (IsMultiColor()) {
        if (mCornerHolder != nullptr) mCornerHolder->SetActive(true);
        target = CornerOf(wordPos);
    } else if (mCornerHolder != nullptr) {
        mCornerHolder->SetActive(false);
    }
    if (target != nullptr) Show(*target, color);
}

void KeyboardKey::SetTextColor(const Engine::Color& color) {
    EnsureBound();
    if (mLetter != nullptr) mLetter->SetColor(color);
}

// Expects the multi-colour setting, since SetColor() only reaches the separate corners while it is
// on. Works in two passes: first a colour for each board's corner, then one letter style chosen
// from how the four states are spread.
void KeyboardKey::SetCornersColor() {
    EnsureBound();
    const DistinctStates distinct = DistinctStatesOf(*this);
    // A letter not yet tried on any board has nothing to show, so the key is left as it is,
    // including its letter style.
    if (distinct.count == 1 && distinct.lowest == ConstDefine::NOT_MARKED) return;

    const ThemeId theme = Theme::Current();
    const Engine::Color emptyCorner = ThemePalette::Color(ColorRole::KeyEmptyCorner, theme);
    for (WordPos board : BOARD_ORDER) {
        const int state = GetState(board);
        const bool found =
            state == ConstDefine::IN_WORD_WRONG_POS_STATE || state == ConstDefine::IN_WORD_RIGHT_POS_STATE;
        // A solved board needs no more hints, so its corner goes back to the empty colour even if
        // the letter was found there.
        SetColor(found && !IsSolved(board) ? ThemePalette::StateColor(state, theme) : emptyCorner, board);
    }

    const int only = distinct.lowest;
    const Engine::Color plainLetter = ThemePalette::Color(ColorRole::KeyLetter, theme);
    // The order of these tests matters. All wrong comes first because such a key can hold any mix
    // of states once boards are solved. States 2, 2, 2, 2 give the outlined letter only when a
    // board is solved and otherwise reach the plain case. States -1, -1, 0, 0 are plain as well,
    // since nothing was found, while -1, 0, 1, 1 falls to the last branch and is outlined.
    if (IsAllWrong()) {
        SetPlainLetter(emptyCorner);
    } else if (distinct.count == 1 && only == ConstDefine::IN_WORD_RIGHT_POS_STATE && HasWordRightAtLeast()) {
        SetOutlinedWhiteLetter();
    } else if (distinct.count == 1 && only == ConstDefine::IN_WORD_WRONG_POS_STATE) {
        SetOutlinedWhiteLetter();
    } else if (distinct.count == 1) {
        SetPlainLetter(plainLetter);
    } else if (distinct.count == 2 && distinct.lowest == ConstDefine::NOT_MARKED &&
               distinct.highest == ConstDefine::NOT_IN_WORD_STATE) {
        SetPlainLetter(plainLetter);
    } else {
        SetOutlinedWhiteLetter();
    }
}

void KeyboardKey::ResetFont() {
    EnsureBound();
    if (mCornerHolder != nullptr) mCornerHolder->SetActive(false);
    SetPlainLetter(Theme::Color(ColorRole::KeyLetter));
}

// Overwrites the state colours on the background and the corners but keeps mStateDict, so the
// marks show again only when the key is recoloured from its states.
void KeyboardKey::UpdateSkin() {
    EnsureBound();
    // Enter and Backspace are never greyed out, so they always follow.
    if (IsAllWrong()) return;
    const Engine::Color color = Theme::Color(ColorRole::KeyBackground);
    if (mBackground != nullptr) mBackground->SetColor(color);
    if (IsLetterKey()) PaintCorners(color);
}

// Changes only the letter's colour; the outline and the corner holder stay as they were, and
// ResetFont() is the method that clears those.
void KeyboardKey::ResetForNewGame() {
    EnsureBound();
    ResetKeyState();
    if (mBackground != nullptr) mBackground->SetColor(Theme::Color(ColorRole::KeyBackground));
    SetTextColor(Theme::Color(ColorRole::KeyLetter));
}

// Reports that repeat the current value are dropped, so they cannot restart the animation. The
// running tween is killed first, as a quick release would otherwise compete with the press for the
// same scale.
void KeyboardKey::ShowHeld(bool held) {
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr || held == mHeld) return;
    mHeld = held;
    Engine::TweenManager::Main().KillTweensOf(self);
    if (ReducedMotion::IsOn()) {
        // Held without moving: the key's face pales while the finger is on it.
        self->Rect().localScale = Engine::Vec3(1, 1, 1);
        if (mBackground != nullptr) mBackground->SetAlpha(held ? PRESSED_ALPHA : 1.0f);
        return;
    }
    if (held)
        Engine::TweenShortcuts::Scale(self, PRESSED_SCALE, PRESS_SECONDS);
    else
        Engine::TweenShortcuts::Scale(self, 1, RELEASE_SECONDS).SetEase(Engine::Ease::OutBack);
}

// Plays press and release back to back, 0.05 + 0.12 = 0.17 seconds in all, and leaves mHeld alone
// because no finger is down.
void KeyboardKey::FlashPressed() {
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    Engine::TweenManager::Main().KillTweensOf(self);
    if (ReducedMotion::IsOn()) {
        if (mBackground == nullptr) return;
        // The fade has to start from full opacity, since an earlier flash may have been cut off
        // while the face was pale.
        mBackground->SetAlpha(1);
        Engine::Sequence::Create(self)
            .Append(Engine::TweenShortcuts::Fade(mBackground, PRESSED_ALPHA, PRESS_SECONDS))
            .Append(Engine::TweenShortcuts::Fade(mBackground, 1, RELEASE_SECONDS));
        return;
    }
    Engine::Sequence::Create(self)
        .Append(Engine::TweenShortcuts::Scale(self, PRESSED_SCALE, PRESS_SECONDS))
        .Append(Engine::TweenShortcuts::Scale(self, 1, RELEASE_SECONDS).SetEase(Engine::Ease::OutBack));
}

// Sets colours without activating anything, unlike Show(), so hidden marks can be prepared without
// appearing.
void KeyboardKey::PaintCorners(const Engine::Color& color) {
    for (Engine::Image* corner : {leftTop, rightTop, leftBottom, rightBottom})
        if (corner != nullptr) corner->SetColor(color);
}

// The engine's text has no face dilation; the outline alone sets these
// letters apart from the plain black ones.
void KeyboardKey::SetOutlinedWhiteLetter() {
    if (mLetter == nullptr) return;
    mLetter->SetColor(Theme::Color(ColorRole::KeyMarkedLetter));
    mLetter->outline = true;
    mLetter->outlineColor = Theme::Color(ColorRole::KeyLetterOutline);
    // Scales with the font: at size 40 the outline is 0.05 * 40 = 2 wide.
    mLetter->outlineWidth = OUTLINE_WIDTH * mLetter->fontSize;
}

void KeyboardKey::SetPlainLetter(const Engine::Color& color) {
    if (mLetter == nullptr) return;
    mLetter->SetColor(color);
    // The outline flag stays on the text until it is cleared, so a key that was outlined before
    // needs this to look plain again.
    mLetter->outline = false;
}

}  // namespace Orvane::UI
