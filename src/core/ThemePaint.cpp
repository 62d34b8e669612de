/*
 * Applies the current theme's colours and sprites to images and graphics, and does nothing for a
 * null target.
 */
#include "core/ThemePaint.h"

#include <utility>

#include "core/Theme.h"
#include "engine/Image.h"

namespace Orvane::UI {

void ThemePaint::Color(Engine::Graphic* graphic, ColorRole role) { Color(graphic, Theme::Color(role)); }

void ThemePaint::Color(Engine::Graphic* graphic, Engine::Color color) {
    if (graphic == nullptr) return;
    // The graphic's own alpha replaces the one in the colour passed in, so repainting does not
    // undo a fade.
    color.a = graphic->GetAlpha();
    graphic->SetColor(color);
}

void ThemePaint::Sprite(Engine::Image* image, SpriteRole role) {
    if (image == nullptr) return;
    if (Engine::SpritePtr sprite = Theme::LoadSprite(role)) image->SetSprite(std::move(sprite));
}

void ThemePaint::SpriteOrColor(Engine::Image* image, SpriteRole role, ColorRole tint, ColorRole withoutSprite) {
    if (image == nullptr) return;
    Engine::SpritePtr sprite = Theme::LoadSprite(role);
    // Chosen before the sprite is moved away below. Without a sprite the image keeps its old one
    // and takes the withoutSprite colour.
    const ColorRole colorRole = sprite != nullptr ? tint : withoutSprite;
    if (sprite != nullptr) image->SetSprite(std::move(sprite));
    Color(image, colorRole);
}

}  // namespace Orvane::UI
