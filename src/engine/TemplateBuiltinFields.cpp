/*
 * Reads the JSON fields of the engine's components into plain structs and rejects bad input on the
 * way. Each reader first refuses unknown keys, then starts from a struct whose initialisers are
 * the defaults and overwrites it field by field. The structs are used by the factories, while
 * validators run the same readers just for their exceptions. No component is created here, so the
 * readers also serve tools that only check templates.
 */
#include "engine/TemplateBuiltinFields.h"

#include "engine/TemplateRegistry.h"

namespace Engine {

TemplateBuiltinFields::ImageFields TemplateBuiltinFields::ReadImage(const JsonFields& f) {
    // The list must name each key read below, or a template using that key would fail to load.
    // "type" is listed too because the view covers the component's whole JSON object.
    f.RejectUnknownKeys({"type", "sprite", "atlas", "color", "raycastTarget", "imageType", "preserveAspect",
                         "fillAmount", "nativeSize"});
    ImageFields image;
    image.sprite = f.GetString("sprite");
    image.atlas = f.GetString("atlas");
    // The struct's present value is passed as the fallback, so the defaults live in the header
    // alone: without "color" the image stays white, and without "fillAmount" it stays 1.
    image.color = f.GetColor("color", image.color);
    image.raycastTarget = f.GetBool("raycastTarget", image.raycastTarget);
    // The names are the spellings templates use; a new Image::Type needs an entry here before a
    // template can select it.
    image.type = f.GetEnum("imageType", image.type,
                           {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
                            {"Filled", Image::Type::Filled}});
    image.preserveAspect = f.GetBool("preserveAspect", image.preserveAspect);
    image.fillAmount = f.GetFloat("fillAmount", image.fillAmount);
    image.nativeSize = f.GetBool("nativeSize", image.nativeSize);
    return image;
}

TemplateBuiltinFields::TextFields TemplateBuiltinFields::ReadText(const JsonFields& f) {
    f.RejectUnknownKeys({"type", "text", "fontSize", "color", "bold", "outline", "outlineColor", "outlineWidth",
                         "alignment", "lineSpacing", "raycastTarget"});
    TextFields t;
    t.text = f.GetString("text");
    t.fontSize = f.GetFloat("fontSize", t.fontSize);
    t.color = f.GetColor("color", t.color);
    t.bold = f.GetBool("bold", t.bold);
    t.outline = f.GetBool("outline", t.outline);
    t.outlineColor = f.GetColor("outlineColor", t.outlineColor);
    t.outlineWidth = f.GetFloat("outlineWidth", t.outlineWidth);
    t.alignment = f.GetEnum("alignment", t.alignment,
                            {{"UpperLeft", TextAnchor::UpperLeft},
                             {"UpperCenter", TextAnchor::UpperCenter},
                             {"UpperRight", TextAnchor::UpperRight},
                             {"MiddleLeft", TextAnchor::MiddleLeft},
                             {"MiddleCenter", TextAnchor::MiddleCenter},
                             {"MiddleRight", TextAnchor::MiddleRight},
                             {"LowerLeft", TextAnchor::LowerLeft},
                             {"LowerCenter", TextAnchor::LowerCenter},
                             {"LowerRight", TextAnchor::LowerRight}});
    t.lineSpacing = f.GetFloat("lineSpacing", t.lineSpacing);
    // Falls back to false, unlike an image's true, so a text lets taps through unless its template
    // asks for them.
    t.raycastTarget = f.GetBool("raycastTarget", t.raycastTarget);
    return t;
}

TemplateBuiltinFields::ButtonFields TemplateBuiltinFields::ReadButton(const JsonFields& f) {
    f.RejectUnknownKeys({"type", "interactable"});
    ButtonFields button;
    button.interactable = f.GetBool("interactable", button.interactable);
    return button;
}

TemplateBuiltinFields::ToggleFields TemplateBuiltinFields::ReadToggle(const JsonFields& f) {
    f.RejectUnknownKeys({"type", "interactable", "isOn", "graphic"});
    ToggleFields toggle;
    toggle.interactable = f.GetBool("interactable", toggle.interactable);
    toggle.isOn = f.GetBool("isOn", toggle.isOn);
    // The path is only read, not resolved: no object tree exists while a template is being
    // checked.
    toggle.graphic = f.GetString("graphic");
    return toggle;
}

TemplateBuiltinFields::ScrollRectFields TemplateBuiltinFields::ReadScrollRect(const JsonFields& f) {
    f.RejectUnknownKeys({"type", "horizontal", "vertical", "content"});
    ScrollRectFields scroll;
    scroll.horizontal = f.GetBool("horizontal", scroll.horizontal);
    scroll.vertical = f.GetBool("vertical", scroll.vertical);
    // A missing key gives the path "content", not an empty one, so a scroll view whose content
    // object has that name can leave the field out.
    scroll.content = f.GetString("content", scroll.content);
    return scroll;
}

// The empty factories let TemplateParser accept and check these names, while Template::Build
// refuses them. RegisterComponent replaces entries, so calling this in a process that builds
// templates would take away the real factories; EnsureRegistered would not bring them back, as it
// skips names already present.
void TemplateBuiltinFields::RegisterForChecking() {
    TemplateRegistry::RegisterComponent("Image", {}, [](const JsonFields& f) { ReadImage(f); });
    TemplateRegistry::RegisterComponent("Text", {}, [](const JsonFields& f) { ReadText(f); });
    TemplateRegistry::RegisterComponent("Button", {}, [](const JsonFields& f) { ReadButton(f); });
    TemplateRegistry::RegisterComponent("Toggle", {}, [](const JsonFields& f) { ReadToggle(f); });
    TemplateRegistry::RegisterComponent("ScrollRect", {}, [](const JsonFields& f) { ReadScrollRect(f); });
}

}  // namespace Engine
