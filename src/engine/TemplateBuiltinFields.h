#pragma once

#include <string>

#include "engine/Image.h"
#include "engine/JsonFields.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace Engine {

// The template fields of the engine's own components, read and checked
// into plain values (all fields optional):
//
//   Image:  "sprite" (name), "atlas" (atlas asset path), "color" [r,g,b(,a)],
//           "raycastTarget", "imageType" ("Simple", "Sliced", "Filled"),
//           "preserveAspect", "fillAmount", "nativeSize" (size the object to
//           the sprite)
//   Text:   "text", "fontSize", "color", "bold", "outline", "outlineColor",
//           "outlineWidth", "alignment" ("UpperLeft" … "LowerRight"),
//           "lineSpacing", "raycastTarget"
//   Button: "interactable"
//   Toggle: "interactable", "isOn", "graphic" (path of the object shown while on)
//   ScrollRect: "horizontal", "vertical", "content" (path of the content object)
//
// Kept apart from the components themselves so the build-time template
// check can use them without the rest of the engine.
class TemplateBuiltinFields {
public:
    struct ImageFields {
        std::string sprite;
        std::string atlas;
        Color color = Color::White();
        bool raycastTarget = true;
        Image::Type type = Image::Type::Simple;
        bool preserveAspect = false;
        float fillAmount = 1;
        bool nativeSize = false;
    };
    struct TextFields {
        std::string text;
        float fontSize = 40;
        Color color = Color::White();
        bool bold = false;
        bool outline = false;
        Color outlineColor = Color::Black();
        float outlineWidth = 2;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        float lineSpacing = 1;
        bool raycastTarget = false;
    };
    struct ButtonFields {
        bool interactable = true;
    };
    struct ToggleFields {
        bool interactable = true;
        bool isOn = false;
        std::string graphic;
    };
    struct ScrollRectFields {
        bool horizontal = false;
        bool vertical = true;
        std::string content = "content";
    };

    // Each throws JsonFieldError at a bad or unknown field.
    static ImageFields ReadImage(const JsonFields& fields);
    static TextFields ReadText(const JsonFields& fields);
    static ButtonFields ReadButton(const JsonFields& fields);
    static ToggleFields ReadToggle(const JsonFields& fields);
    static ScrollRectFields ReadScrollRect(const JsonFields& fields);

    // Registers the engine component names with checks only and no
    // factories: for tools that validate templates without building them.
    static void RegisterForChecking();
};

}  // namespace Engine
