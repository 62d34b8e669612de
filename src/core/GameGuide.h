#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// How to play: a card with the rules and example guesses whose tiles show
// the letter colours of the current theme. It opens over the game screen on
// the very first start and from the settings window; OK closes it, the back
// key does not (the player reads it and taps OK).
//
// Template paths: "uiRoot/bg", "uiRoot/titleBg" (with the "title" text),
// "uiRoot/scrollRect" (content "content"), "uiRoot/bottomBg" with
// "okBtn" below it. The example tiles are the images of objects named
// "greenTile", "yellowTile" and "blackTile" below the scroll content;
// objects named "caption" are its texts.
class GameGuide : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.GameGuide";
    // The guide step recorded the first time the guide is ever opened.
    static constexpr const char* GUIDE_STEP_HOW_TO_PLAY = "Guide01_Howtoplay";

    Engine::ScrollRect* scrollRect = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Image* titleBg = nullptr;
    Engine::Image* bottomBg = nullptr;
    Engine::Image* bg = nullptr;
    std::vector<Engine::Image*> allImages;
    std::vector<Engine::Image*> greenImages;
    std::vector<Engine::Image*> yellowImages;
    std::vector<Engine::Image*> blackImages;

    // Declares the elements.
    GameGuide();

    void OnInit() override;
    // Records the guide step once per player and shows the rules from the
    // top.
    void OnOpen() override;
    // The theme sprites of every image, the bands' colours and the example
    // tiles of the current theme (a tile whose picture is missing keeps its
    // own).
    void SkinUpdate() override;
    void OnBackPressed() override {}

private:
    std::vector<Engine::Text*> mLabels;
    // The letters on the absent-letter tiles: white would vanish on the light
    // grey tile, so they take the typed-letter colour of the theme.
    std::vector<Engine::Text*> mAbsentLetters;
};

}  // namespace Orvane::UI
