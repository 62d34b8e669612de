#pragma once

#include "core/ThemeRoles.h"
#include "engine/Math.h"

namespace Engine {
class Graphic;
class Image;
}  // namespace Engine

namespace Orvane::UI {

// Paints elements of a window in the current theme. Each call leaves the
// element's alpha as it was (fades own the alpha) and does nothing for a
// missing element.
class ThemePaint {
public:
    static void Color(Engine::Graphic* graphic, ColorRole role);
    static void Color(Engine::Graphic* graphic, Engine::Color color);
    // The themed sprite when the atlas has it; otherwise the image keeps its
    // sprite.
    static void Sprite(Engine::Image* image, SpriteRole role);
    // The sprite when the atlas has it, then tinted `tint`; without it the
    // image keeps its old sprite and shows `withoutSprite` as its colour, so
    // the element stays readable before its pictures exist.
    static void SpriteOrColor(Engine::Image* image, SpriteRole role, ColorRole tint, ColorRole withoutSprite);
};

}  // namespace Orvane::UI
