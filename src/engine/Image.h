#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace Engine {

class Image final : public CloneableComponent<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float fillAmount = 1;  // Filled images show this fraction, left to right

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    // Resizes the object's rectangle to the sprite's pixel size.
    void SetNativeSize();
};

}  // namespace Engine
