#pragma once

// The on-screen keyboard shared by the four boards: it holds the typed
// text, turns key presses into letters on the current rows, deletions and
// guess submissions, recolours the keys, and places Enter and Backspace by
// the switch-keys setting.
//
// Template wiring (component "Orvane.UI.KeyboardController" on the keyboard
// object, every KeyboardKey somewhere below it):
//
//   { "name": "keyboardController",
//     "components": [ { "type": "Orvane.UI.KeyboardController" } ],
//     "children": [ ...rows of keys named "Q", "W", ..., "Enter", "Backspace"... ] }
//
// Optional fields: "enterBtn" and "deleteBtn", paths (relative to the
// keyboard object) of the Enter and Backspace keys; without them the first
// descendants named "Enter" and "Backspace" are taken.
//
// Physical keys: while the keyboard object is active, letters A-Z, Enter and
// Backspace from Engine::Input act as a finger tap on the matching
// on-screen key (Input::TapIfUncovered): hard mode, the touch shield and
// windows on top stop them as they stop taps, and a key under a window
// never presses the window's button instead.
//
// Main thread only.

#include <string>
#include <vector>

#include "content/BrickfoldConst.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/JsonFields.h"
#include "engine/Subscription.h"
#include "engine/Tween.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Orvane::UI {

class KeyboardKey;

class KeyboardController : public Engine::Component {
public:
    static constexpr const char* COMPONENT_NAME = "Orvane.UI.KeyboardController";
    static constexpr const char* NOT_ENOUGH_LETTERS_TIP = "Not enough letters";
    // Played once when Enter is refused (too short, or not a word).
    static constexpr const char* SND_WORD_REFUSED = Brickfold::BrickfoldConst::Res::SND_WORD_REFUSED;

    std::string typedString;
    Engine::RectTransform* enterBtn = nullptr;
    Engine::RectTransform* deleteBtn = nullptr;

    static bool RegisterComponent();
    void ReadTemplateFields(const Engine::JsonFields& fields);

    // Finds Enter and Backspace (see the top of this file). Runs by itself
    // on first use; again after keys are added in code.
    void Bind();

    const std::string& GetTypedString() const { return typedString; }

    // Appends a letter while the game accepts typing and the text is short
    // of the guess length; the current row of every board shows the text.
    void GetKey(const std::string& key);
    // Removes the last letter (also while typing is off).
    void Backspace();
    // Submits the guess on every unsolved board; saves, runs the loss test
    // and always ends with RefreshAllKeysColor().
    void Enter();
    // Recolours every key, then force-unlocks touch input. While the key
    // colours are held (HoldKeyColours) the unlock happens at once and the
    // recolouring when the hold ends.
    void RefreshAllKeysColor();
    // The keys keep the colours they show for this many seconds (a row is
    // turning to show the guess), then recolour from their states. A new
    // hold replaces a running one; a new game ends it.
    void HoldKeyColours(float seconds);
    bool AreKeyColoursHeld() const { return mKeyColourHold.IsActive(); }
    // Enter on the right and Backspace on the left with switch keys on;
    // the other way round with it off.
    void RefreshEnterAndDeleteBtn();
    // New game: the typed text cleared, every key reset.
    void ResetKeyboard();
    // Empties the typed text.
    void ClearTypedString();

    // Every key below the keyboard, in hierarchy order (inactive ones too).
    std::vector<KeyboardKey*> CollectKeys() const;
    // The key of that character ("A", "Enter", "Backspace"), or null.
    KeyboardKey* FindKey(const std::string& character) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureBound();
    void ShowTypedStringOnCurrentRows();
    void OnPhysicalKey(Engine::Key key);
    // The steps after the rows' checks, by game kind.
    void AfterAcceptedGuess();
    void PaintAllKeys();

    Engine::Subscription mKeySubscription;
    Engine::Tween mKeyColourHold;
    std::vector<KeyboardKey*> mPaintedKeys;
    std::string mEnterPath;
    std::string mDeletePath;
    bool mBound = false;
};

}  // namespace Orvane::UI
