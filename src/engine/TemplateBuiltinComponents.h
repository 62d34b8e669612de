#pragma once

#include "engine/TemplateRegistry.h"

namespace Engine {

// The template readers of the engine's own components. Fields (all optional):
//
//   Image: "sprite" (name), "atlas" (atlas asset path), "color" [r,g,b(,a)],
//          "raycastTarget", "imageType" ("Simple", "Sliced", "Filled"),
//          "preserveAspect", "fillAmount", "nativeSize" (size the object to
//          the sprite)
//   Text:  "text", "fontSize", "color", "bold", "outline", "outlineColor",
//          "outlineWidth", "alignment" ("UpperLeft" … "LowerRight"),
//          "lineSpacing", "raycastTarget"
//   Button: "interactable"
//   Toggle: "interactable", "isOn", "graphic" (path of the object shown while on)
//   ScrollRect: "horizontal", "vertical", "content" (path of the content object)
class TemplateBuiltinComponents {
public:
    // Registers every engine component with the registry.
    static void RegisterAll();

private:
    static void ValidateImage(const JsonFields& fields);
    static void AddImage(GameObject& object, const JsonFields& fields);
    static void ValidateText(const JsonFields& fields);
    static void AddText(GameObject& object, const JsonFields& fields);
};

}  // namespace Engine
