#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace Orvane::UI {

// A progress bar on an Image whose texture scrolls: the fill (0 to 1)
// scales the bar horizontally and shows the same fraction of the texture
// rectangle the bar started with, and every frame the shown rectangle
// slides left across the texture by speed (texture widths per second),
// wrapping round.
class AnimatedProgressbar : public Engine::CloneableComponent<AnimatedProgressbar> {
public:
    float speed = 0.5f;

    void SetFillAmount(float fill);
    float GetFillAmount() const { return mFill; }
    // The shown part of the texture, as fractions of its size (x from the left).
    Engine::Rect GetUVRect() const { return mUVRect; }

    bool WantsUpdate() const override { return true; }
    void Update(float deltaSeconds) override;

private:
    // Remembers the sprite and the texture rectangle the bar started with.
    bool CaptureInitial();
    void ApplySprite();

    Engine::SpritePtr mBaseSprite;
    Engine::Rect mUVRect{0, 0, 1, 1};
    float mInitialUVWidth = 1;
    float mFill = 1;
    bool mCaptured = false;
};

}  // namespace Orvane::UI
