#pragma once

#include <array>
#include <string>

#include "core/ThemeId.h"
#include "core/ThemeRoles.h"
#include "engine/Math.h"

namespace Orvane::UI {

// Every colour and every themed sprite name of the game's screens, by role
// and theme, in one table (ThemePalette.cpp). The named colours of
// ConstDefine are the palette's values for their roles. The build checks
// that the tables hold one row per role.
class ThemePalette {
public:
    // The dark theme's board dividers: the listed near-black line does not
    // show on the dark background, this grey stands 3.3:1 against it.
    static constexpr Engine::Color DARK_GAP_LINE_VISIBLE_COLOR{0.4f, 0.41f, 0.45f};

    static Engine::Color Color(ColorRole role, ThemeId theme);
    static std::string Sprite(SpriteRole role, ThemeId theme);

    // The colour of a letter state 0, 1, 2 (absent, elsewhere, in place).
    static Engine::Color StateColor(int state, ThemeId theme);
    // The square sprites of a theme by letter state 0, 1, 2.
    static std::array<std::string, 3> SquareSprites(ThemeId theme);
};

}  // namespace Orvane::UI
