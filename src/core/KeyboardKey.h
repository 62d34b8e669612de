#pragma once

// One key of the on-screen keyboard. Besides its letter it remembers, per
// board, the best letter state its letter has reached there, greys itself
// out when the letter is known to be absent from every unsolved board, and
// (with the multi-colour setting) shows four corner marks, one per board.
//
// Template wiring (component "Orvane.UI.KeyboardKey" on each key object):
//
//   { "name": "Q",                      // the key's name: "A".."Z", "Enter", "Backspace"
//     "components": [ { "type": "Image" },               // the key's background
//                     { "type": "Button" },
//                     { "type": "Orvane.UI.KeyboardKey" } ],
//     "children": [
//       { "name": "letter", "components": [ { "type": "Text", "text": "Q" } ] },
//       { "name": "corners", "children": [               // the corner holder
//           { "name": "leftTop",     "components": [ { "type": "Image" } ] },
//           { "name": "rightTop",    "components": [ { "type": "Image" } ] },
//           { "name": "leftBottom",  "components": [ { "type": "Image" } ] },
//           { "name": "rightBottom", "components": [ { "type": "Image" } ] } ] } ] }
//
// The object's name is the key's character. The key must sit below the
// object carrying the KeyboardController. Enter and Backspace may leave out
// "corners" (they never show marks) and may label "letter" as they like.
// Draw "letter" and "corners" above the background: a tap on them still
// reaches the key's Button.
//
// Children are looked up the first time the key is used (or by Bind() for
// a key built in code). Main thread only.

#include <map>
#include <string>

#include "app/GameTypes.h"
#include "content/BrickfoldConst.h"
#include "engine/Component.h"
#include "engine/JsonFields.h"
#include "engine/Math.h"
#include "engine/Subscription.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

class KeyboardController;

class KeyboardKey : public Engine::Component {
public:
    static constexpr const char* COMPONENT_NAME = "Orvane.UI.KeyboardKey";
    static constexpr const char* ENTER = "Enter";
    static constexpr const char* BACKSPACE = "Backspace";

    static constexpr const char* SND_BACKSPACE = Brickfold::BrickfoldConst::Res::SND_BACKSPACE;
    static constexpr const char* SND_ENTER = Brickfold::BrickfoldConst::Res::SND_ENTER;
    static constexpr const char* SND_CHARACTER = Brickfold::BrickfoldConst::Res::SND_CHARACTER;

    // The outline of the white letter of a key with mixed or all-yellow
    // marks, as a fraction of the font size.
    static constexpr float OUTLINE_WIDTH = 0.05f;

    // A key held down sinks to PRESSED_SCALE and springs back when let go;
    // a press without a held finger (a physical key) does both at once.
    // With reduced motion its face pales to PRESSED_ALPHA instead.
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float PRESSED_ALPHA = 0.7f;
    static constexpr float PRESS_SECONDS = 0.05f;
    static constexpr float RELEASE_SECONDS = 0.12f;

    Engine::Image* leftTop = nullptr;
    Engine::Image* rightTop = nullptr;
    Engine::Image* leftBottom = nullptr;
    Engine::Image* rightBottom = nullptr;
    std::string mKeyCharacter;
    KeyboardController* mKeyController = nullptr;
    std::map<OrvaneGame::WordPos, int> mStateDict;

    KeyboardKey();

    static bool RegisterComponent();

    // Takes the object's name as the character, finds the keyboard among
    // the parents, the background, letter and corner marks among the
    // children, and listens to the button. Runs by itself on first use.
    void Bind();

    const std::string& GetKeyCharacter() const { return mKeyCharacter; }
    const std::map<OrvaneGame::WordPos, int>& GetStateDict() const { return mStateDict; }
    bool IsLetterKey() const;

    // A tap on the key (its button, or a physical key through the
    // keyboard): ignored in hard mode when the key is greyed out; otherwise
    // plays the key's sound and types, deletes or submits.
    void OnPress();

    // The state for the board, -1 when absent.
    int GetState(OrvaneGame::WordPos wordPos) const;
    void SetState(OrvaneGame::WordPos wordPos, int state);
    // Raises the board's state to mark, unless it is already 2 or higher
    // than mark: a key's state only rises.
    void RaiseState(OrvaneGame::WordPos wordPos, int mark);
    void ResetKeyState();
    // True when the letter is known to be absent from every unsolved board.
    bool IsAllWrong() const;
    // True when at least one board of the game is solved.
    bool HasWordRightAtLeast() const;
    // Colours one corner mark (multi-colour on) or the background.
    void SetColor(const Engine::Color& color, OrvaneGame::WordPos wordPos);
    void SetTextColor(const Engine::Color& color);
    // Draws the four corner marks and styles the letter.
    void SetCornersColor();
    // Hides the corner holder; letter without outline, black.
    void ResetFont();
    // Re-theme after a dark-mode change: the background of every key that
    // is not greyed out (Enter and Backspace included) and the corner marks
    // of the letter keys.
    void UpdateSkin();
    // New game: states back to -1, background by theme, letter black.
    void ResetForNewGame();

    Engine::Image* GetBackground() const { return mBackground; }
    Engine::Text* GetLetter() const { return mLetter; }
    Engine::GameObject* GetCornerHolder() const { return mCornerHolder; }
    Engine::Button* GetButton() const { return mButton; }
    // True while a finger holds the key down.
    bool IsHeld() const { return mHeld; }

    void OnEnable() override;

private:
    void EnsureBound();
    Engine::Image* CornerOf(OrvaneGame::WordPos wordPos) const;
    void PaintCorners(const Engine::Color& color);
    void SetOutlinedWhiteLetter();
    void SetPlainLetter(const Engine::Color& color);
    void ShowHeld(bool held);
    void FlashPressed();

    Engine::Image* mBackground = nullptr;
    Engine::Text* mLetter = nullptr;
    Engine::GameObject* mCornerHolder = nullptr;
    Engine::Button* mButton = nullptr;
    Engine::Subscription mClick;
    Engine::Subscription mHold;
    bool mBound = false;
    bool mHeld = false;
};

}  // namespace Orvane::UI
