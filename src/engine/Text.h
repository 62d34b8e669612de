#pragma once

#include <string>

#include "engine/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A line or block of text inside the object's rectangle. Text does not catch
// taps unless asked to.
class Text final : public CloneableComponent<Text, Graphic> {
public:
    static constexpr float DEFAULT_FONT_SIZE = 40;

    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = DEFAULT_FONT_SIZE;
    bool bold = false;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 2;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace Engine
