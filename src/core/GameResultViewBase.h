#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// What the windows at the end of a game share: the card in the result
// colour, a plate per board with its guess count (shown only for a solved
// board), the button that goes on, every image of the window for the theme
// swap, and, in the windows that offer it, the card put aside so that the
// player can look at the boards behind it (elsewhere the back key is
// ignored: the player has to choose).
//
// Aside: the card slides down off the screen as it fades (it only fades
// with reduced motion), the dimming clears and a "Show result" button
// appears; that button, a tap anywhere or the back key bring the card
// back. The card's button, a tap on the dimmed area or the back key put it
// aside. Only a window that is fully open and on top goes aside. Nothing
// else of the window changes: it stays open, and its timers, counts and
// sounds run as they would (the back key never closes it: the player has
// to choose).
//
// Template paths: "uiRoot/bg", "uiRoot/nextWordBtn", "uiRoot/<board>Image"
// and "uiRoot/<board>Image/<board>NumText" for the boards "leftTop",
// "rightTop", "leftBottom", "rightBottom"; with the aside also
// "uiRoot/asideBtn", the dimming "bgMask" with a Button, and
// "showResultBtn" beside uiRoot.
class GameResultViewBase : public UIWindowBase {
public:
    // The boards' object names, in board order.
    static constexpr const char* BOARD_NAMES[] = {"leftTop", "rightTop", "leftBottom", "rightBottom"};
    // How long the card takes to go aside or come back.
    static constexpr float ASIDE_SECONDS = 0.3f;

    Engine::Button* nextWordBtn = nullptr;
    Engine::Text* leftTopNumText = nullptr;
    Engine::Text* rightTopNumText = nullptr;
    Engine::Text* leftBottomNumText = nullptr;
    Engine::Text* rightBottomNumText = nullptr;
    Engine::Image* leftTopImage = nullptr;
    Engine::Image* rightTopImage = nullptr;
    Engine::Image* leftBottomImage = nullptr;
    Engine::Image* rightBottomImage = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Button* asideBtn = nullptr;
    Engine::Button* showResultBtn = nullptr;
    Engine::Button* maskButton = nullptr;
    std::vector<Engine::Image*> allImages;

    // Collects every image of the window.
    void OnInit() override;
    // Every open starts with the card in place.
    void OnOpen() override;
    void OnClose() override;
    // The card's colour and the theme's sprites.
    void SkinUpdate() override;
    // Puts the card aside or brings it back.
    void OnBackPressed() override;

    // The card going aside (true) or coming back (false), animated; nothing
    // while the window is coming in or going out, or covered by another.
    void SetAside(bool aside);
    bool IsAside() const { return mAside; }

    // The plates and number texts in board order.
    std::vector<Engine::Image*> Plates() const;
    std::vector<Engine::Text*> NumTexts() const;

protected:
    // nextButtonPath: the button that goes on ("uiRoot/nextWordBtn" in the
    // normal game's windows).
    explicit GameResultViewBase(const char* nextButtonPath = "uiRoot/nextWordBtn");

    // Each board's guess count and its plate, solved or not, from the game
    // that just ended.
    void ShowBoardResults();
    // The window offers the aside: its constructor declares the aside's
    // elements with this.
    void OfferAside();

private:
    bool IsTopWindow() const;
    // The card in place, the dimming as it was, the show button hidden.
    void PlaceCardAtOnce();
    void KillAsideTweens();

    bool mAsideOffered = false;
    bool mAside = false;
    Engine::Vec2 mCardHome{0, 0};
    float mMaskAlpha = 0;
    std::vector<Engine::Tween> mAsideTweens;
};

}  // namespace Orvane::UI
