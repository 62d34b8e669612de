#include "engine/TemplateBuiltinComponents.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/OrvaneLog.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace Engine {

namespace {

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

ImageFields ReadImage(const JsonFields& f) {
    f.RejectUnknownKeys({"type", "sprite", "atlas", "color", "raycastTarget", "imageType", "preserveAspect",
                         "fillAmount", "nativeSize"});
    ImageFields image;
    image.sprite = f.GetString("sprite");
    image.atlas = f.GetString("atlas");
    image.color = f.GetColor("color", image.color);
    image.raycastTarget = f.GetBool("raycastTarget", image.raycastTarget);
    image.type = f.GetEnum("imageType", image.type,
                           {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
                            {"Filled", Image::Type::Filled}});
    image.preserveAspect = f.GetBool("preserveAspect", image.preserveAspect);
    image.fillAmount = f.GetFloat("fillAmount", image.fillAmount);
    image.nativeSize = f.GetBool("nativeSize", image.nativeSize);
    return image;
}

Text ReadText(const JsonFields& f) {
    f.RejectUnknownKeys({"type", "text", "fontSize", "color", "bold", "outline", "outlineColor", "outlineWidth",
                         "alignment", "lineSpacing", "raycastTarget"});
    Text t;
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
    t.raycastTarget = f.GetBool("raycastTarget", t.raycastTarget);
    return t;
}

void ReadButton(const JsonFields& f, Button* button) {
    f.RejectUnknownKeys({"type", "interactable"});
    const bool interactable = f.GetBool("interactable", true);
    if (button != nullptr) button->interactable = interactable;
}

void ReadToggle(const JsonFields& f, Toggle* toggle) {
    f.RejectUnknownKeys({"type", "interactable", "isOn", "graphic"});
    const bool interactable = f.GetBool("interactable", true);
    const bool isOn = f.GetBool("isOn", false);
    std::string graphic = f.GetString("graphic");
    if (toggle == nullptr) return;
    toggle->interactable = interactable;
    toggle->graphicPath = std::move(graphic);
    toggle->SetIsOnWithoutNotify(isOn);
}

void ReadScrollRect(const JsonFields& f, ScrollRect* scroll) {
    f.RejectUnknownKeys({"type", "horizontal", "vertical", "content"});
    const bool horizontal = f.GetBool("horizontal", false);
    const bool vertical = f.GetBool("vertical", true);
    std::string content = f.GetString("content", "content");
    if (scroll == nullptr) return;
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    scroll->contentPath = std::move(content);
}

// A factory and validator pair for a component read by one function that
// takes the component, or null to check the fields only.
template <typename C, void (*Read)(const JsonFields&, C*)>
void RegisterSimple(const std::string& name) {
    TemplateRegistry::RegisterComponent(
        name, [](GameObject& object, const JsonFields& f) { Read(f, object.AddComponent<C>()); },
        [](const JsonFields& f) { Read(f, nullptr); });
}

}  // namespace

void TemplateBuiltinComponents::RegisterAll() {
    TemplateRegistry::RegisterComponent("Image", &AddImage, &ValidateImage);
    TemplateRegistry::RegisterComponent("Text", &AddText, &ValidateText);
    RegisterSimple<Button, &ReadButton>("Button");
    RegisterSimple<Toggle, &ReadToggle>("Toggle");
    RegisterSimple<ScrollRect, &ReadScrollRect>("ScrollRect");
}

void TemplateBuiltinComponents::ValidateImage(const JsonFields& fields) { ReadImage(fields); }

void TemplateBuiltinComponents::AddImage(GameObject& object, const JsonFields& fields) {
    const ImageFields read = ReadImage(fields);
    auto* image = object.AddComponent<Image>();
    image->color = read.color;
    image->raycastTarget = read.raycastTarget;
    image->type = read.type;
    image->preserveAspect = read.preserveAspect;
    image->fillAmount = read.fillAmount;
    if (read.sprite.empty()) return;
    image->sprite = TemplateRegistry::ResolveSprite(read.sprite, read.atlas);
    if (!image->sprite) {
        Orvane::OrvaneLog::LogWarning("Template: sprite \"", read.sprite, "\"",
                                      read.atlas.empty() ? std::string() : " of atlas " + read.atlas,
                                      " not found for ", object.GetPath());
    } else if (read.nativeSize) {
        image->SetNativeSize();
    }
}

void TemplateBuiltinComponents::ValidateText(const JsonFields& fields) { ReadText(fields); }

void TemplateBuiltinComponents::AddText(GameObject& object, const JsonFields& fields) {
    object.AddComponent<Text>(ReadText(fields));
}

}  // namespace Engine
