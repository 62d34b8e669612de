#pragma once

#include <string>

#include "core/ThemeId.h"
#include "core/ThemeRoles.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "ui/SkinMode.h"

namespace Orvane::UI {

// The theme the game's screens are drawn in, from the player's dark and
// colour-blind settings (light and not colour-blind before the player record
// exists), and its colours and sprites by role.
class Theme {
public:
    static ThemeId Current();
    static bool IsDark();
    static bool IsColorBlind();
    // The sprite-name suffix family windows re-skin their images to.
    static SkinMode Skin();

    static Engine::Color Color(ColorRole role);
    static std::string Sprite(SpriteRole role);

    // The sprite of the current theme from the game atlas; null when the
    // atlas lacks it.
    static Engine::SpritePtr LoadSprite(SpriteRole role);
    static Engine::SpritePtr LoadGameSprite(const std::string& spriteName);
};

}  // namespace Orvane::UI
