#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A component that draws: it has a colour (with alpha) and may be a
// raycast target, which makes it catch taps inside its rectangle.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    const Graphic* AsGraphic() const final { return this; }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace Engine
