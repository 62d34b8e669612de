/*
 * Works out the current theme from the player's stored settings and looks up colours and sprites
 * for it. Nothing is cached: each lookup goes through Current, so a changed setting counts from
 * the next call.
 */
#include "core/Theme.h"

#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "core/ThemePalette.h"
#include "player/UserProxy.h"

namespace Orvane::UI {

ThemeId Theme::Current() {
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    if (proxy == nullptr) return ThemeId::Light;
    return ThemeOf(proxy->GetDarkMode(), proxy->GetBlindMode());
}

bool Theme::IsDark() { return IsDarkTheme(Current()); }

bool Theme::IsColorBlind() { return IsColorBlindTheme(Current()); }

SkinMode Theme::Skin() {
    const ThemeId theme = Current();
    // Colour-blind is tested first and wins over dark: ColorBlindDark gives SkinMode::ColorBlind,
    // the same as ColorBlindLight.
    if (IsColorBlindTheme(theme)) return SkinMode::ColorBlind;
    return IsDarkTheme(theme) ? SkinMode::Dark : SkinMode::Light;
}

Engine::Color Theme::Color(ColorRole role) { return ThemePalette::Color(role, Current()); }

std::string Theme::Sprite(SpriteRole role) { return ThemePalette::Sprite(role, Current()); }

Engine::SpritePtr Theme::LoadSprite(SpriteRole role) { return LoadGameSprite(Sprite(role)); }

Engine::SpritePtr Theme::LoadGameSprite(const std::string& spriteName) {
    return AssetLoader::LoadSprite(spriteName, Brickfold::BrickfoldConst::Res::ATLAS_GAME);
}

}  // namespace Orvane::UI
