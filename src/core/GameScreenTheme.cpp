/*
 * Answers theme questions from the user proxy and dresses images from the game atlas, keeping no
 * state, so each call asks the proxy afresh.
 */
#include "core/GameScreenTheme.h"

#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "engine/Image.h"
#include "player/UserProxy.h"

namespace Orvane::UI {

bool GameScreenTheme::IsDarkMode() {
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    return proxy != nullptr && proxy->GetDarkMode();
}

bool GameScreenTheme::IsBlindMode() {
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    return proxy != nullptr && proxy->GetBlindMode();
}

Engine::SpritePtr GameScreenTheme::LoadGameSprite(const std::string& spriteName) {
    return AssetLoader::LoadSprite(spriteName, Brickfold::BrickfoldConst::Res::ATLAS_GAME);
}

void GameScreenTheme::SetSpriteOrColor(Engine::Image* image, const std::string& spriteName, const Engine::Color& tint,
                                       const Engine::Color& fallback) {
    if (image == nullptr) return;
    Engine::SpritePtr sprite = LoadGameSprite(spriteName);
    // Read before the colour is replaced, since only the red, green and blue of tint or fallback
    // are wanted: an image faded to 0.5 stays at 0.5 even when tint has alpha 1.
    const float alpha = image->GetAlpha();
    Engine::Color color = sprite != nullptr ? tint : fallback;
    color.a = alpha;
    if (sprite != nullptr) image->SetSprite(std::move(sprite));
    image->SetColor(color);
}

}  // namespace Orvane::UI
