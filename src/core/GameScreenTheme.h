#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Sprite.h"

namespace Engine {
class Image;
}

namespace Orvane::UI {

// The theme settings the game's screens draw with, read from the player's
// settings (light and not colour-blind before the player record exists),
// and the sprites of the game atlas by name.
class GameScreenTheme {
public:
    static bool IsDarkMode();
    static bool IsBlindMode();

    // The sprite from the game atlas, or null when the atlas lacks it.
    static Engine::SpritePtr LoadGameSprite(const std::string& spriteName);

    // Gives the image the sprite when the atlas has it (the sprite then
    // carries the picture, tinted with tint); without the sprite the image
    // keeps its old sprite and shows fallback as its colour, so the element
    // stays readable before its pictures exist. The alpha is left as it was.
    static void SetSpriteOrColor(Engine::Image* image, const std::string& spriteName, const Engine::Color& tint,
                                 const Engine::Color& fallback);
};

}  // namespace Orvane::UI
