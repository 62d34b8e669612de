#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace Engine {

// A named rectangle of a texture: what an Image shows.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;               // in texture pixels, x and y from the top-left corner
    Vec2 pivot{0.5f, 0.5f};  // relative to the rectangle
    // Slice borders in pixels (left, bottom, right, top) for nine-slice drawing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    Vec2 NativeSize() const { return {rect.width, rect.height}; }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
