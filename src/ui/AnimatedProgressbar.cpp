/*
 * Drives a bar by giving the Image cropped copies of the sprite it started with. SetFillAmount
 * changes the crop's width and Update its left edge; both finish in ApplySprite, and both retry
 * CaptureInitial until it succeeds.
 */
#include "ui/AnimatedProgressbar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace Orvane::UI {

bool AnimatedProgressbar::CaptureInitial() {
    // Capturing again would take an already cropped copy as the starting sprite.
    if (mCaptured) return true;
    auto* image = GetGameObject() != nullptr ? GetGameObject()->GetComponent<Engine::Image>() : nullptr;
    if (image == nullptr || !image->sprite || !image->sprite->texture) return false;
    mBaseSprite = image->sprite;
    const auto& texture = *mBaseSprite->texture;
    if (texture.width <= 0 || texture.height <= 0) return false;
    // Pixels become fractions: x 32 and width 128 in a 256-wide texture give 0.125 and 0.5.
    mUVRect = {mBaseSprite->rect.x / texture.width, mBaseSprite->rect.y / texture.height,
               mBaseSprite->rect.width / texture.width, mBaseSprite->rect.height / texture.height};
    mInitialUVWidth = mUVRect.width;
    mCaptured = true;
    return true;
}

void AnimatedProgressbar::SetFillAmount(float fill) {
    mFill = std::clamp(fill, 0.0f, 1.0f);
    if (GetGameObject() != nullptr) GetGameObject()->Rect().localScale.x = mFill;
    if (!CaptureInitial()) return;
    // Scaled from the starting width, so repeated calls do not compound.
    mUVRect.width = mInitialUVWidth * mFill;
    ApplySprite();
}

void AnimatedProgressbar::Update(float deltaSeconds) {
    if (!CaptureInitial()) return;
    mUVRect.x = mUVRect.x + speed * deltaSeconds;
    // Keeps only the fraction, for either sign of speed: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    mUVRect.x -= std::floor(mUVRect.x);
    ApplySprite();
}

void AnimatedProgressbar::ApplySprite() {
    auto* image = GetGameObject()->GetComponent<Engine::Image>();
    if (image == nullptr) return;
    const auto& texture = *mBaseSprite->texture;
    auto cropped = std::make_shared<Engine::Sprite>(*mBaseSprite);
    // The renderer does not wrap textures: a rectangle running past the
    // right edge is cut there.
    const float width = std::min(mUVRect.width, 1.0f - mUVRect.x);
    cropped->rect = {mUVRect.x * texture.width, mUVRect.y * texture.height, width * texture.width,
                     mUVRect.height * texture.height};
    image->sprite = std::move(cropped);
}

}  // namespace Orvane::UI
