/*
 * Connects the engine's components to the template registry by pairing a factory with a validator
 * for each name. Both go through the same reader in TemplateBuiltinFields, so a field is judged
 * alike when a template is loaded and when it is built. Each factory reads its fields first, then
 * adds the component and copies the values over. EnsureRegistered must run before a template looks
 * up these names.
 */
#include "engine/TemplateBuiltinComponents.h"

#include "engine/AssetStore.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/OrvaneLog.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteAtlas.h"
#include "engine/TemplateBuiltinFields.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace Engine {

namespace {

using Fields = TemplateBuiltinFields;

// Without a game resolver only sprites that name their atlas can be found.
SpritePtr FindSprite(const std::string& spriteName, const std::string& atlasPath) {
    // An installed resolver has the final word: when it returns null, the atlas path is not tried
    // here as well.
    if (TemplateRegistry::HasSpriteResolver()) return TemplateRegistry::ResolveSprite(spriteName, atlasPath);
    if (atlasPath.empty()) return nullptr;
    auto atlas = AssetStore::Main().Load<SpriteAtlas>(atlasPath);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void AddImage(GameObject& object, const JsonFields& fields) {
    const Fields::ImageFields read = Fields::ReadImage(fields);
    auto* image = object.AddComponent<Image>();
    image->color = read.color;
    image->raycastTarget = read.raycastTarget;
    image->type = read.type;
    image->preserveAspect = read.preserveAspect;
    image->fillAmount = read.fillAmount;
    // An image without a sprite name is valid and keeps its colour and other settings; no lookup
    // or warning is needed.
    if (read.sprite.empty()) return;
    image->sprite = FindSprite(read.sprite, read.atlas);
    if (!image->sprite) {
        Orvane::OrvaneLog::LogWarning("Template: sprite \"", read.sprite, "\"",
                                      read.atlas.empty() ? std::string() : " of atlas " + read.atlas,
                                      " not found for ", object.GetPath());
    } else if (read.nativeSize) {
        // Template::Build wrote the rect before calling this factory, so the sprite's size takes
        // over from the template's sizeDelta. Without a sprite there is no size to take, and the
        // template's stays.
        image->SetNativeSize();
    }
}

void AddText(GameObject& object, const JsonFields& fields) {
    const Fields::TextFields read = Fields::ReadText(fields);
    auto* text = object.AddComponent<Text>();
    text->text = read.text;
    text->fontSize = read.fontSize;
    text->color = read.color;
    text->bold = read.bold;
    text->outline = read.outline;
    text->outlineColor = read.outlineColor;
    text->outlineWidth = read.outlineWidth;
    text->alignment = read.alignment;
    text->lineSpacing = read.lineSpacing;
    text->raycastTarget = read.raycastTarget;
}

void AddButton(GameObject& object, const JsonFields& fields) {
    object.AddComponent<Button>()->interactable = Fields::ReadButton(fields).interactable;
}

void AddToggle(GameObject& object, const JsonFields& fields) {
    const Fields::ToggleFields read = Fields::ReadToggle(fields);
    auto* toggle = object.AddComponent<Toggle>();
    toggle->interactable = read.interactable;
    toggle->graphicPath = read.graphic;
    // Sets the starting state without a notification, since building the object is not a change
    // made by the user.
    toggle->SetIsOnWithoutNotify(read.isOn);
}

void AddScrollRect(GameObject& object, const JsonFields& fields) {
    const Fields::ScrollRectFields read = Fields::ReadScrollRect(fields);
    auto* scroll = object.AddComponent<ScrollRect>();
    scroll->horizontal = read.horizontal;
    scroll->vertical = read.vertical;
    scroll->contentPath = read.content;
}

// Wraps a reader as a validator: the values it returns are dropped, and only the exception it
// throws for a bad field matters.
template <typename Read>
TemplateRegistry::Validator CheckWith(Read read) {
    return [read](const JsonFields& f) { read(f); };
}

// RegisterComponent replaces an existing entry, so this check is what keeps a name that was
// registered earlier.
void RegisterIfAbsent(const std::string& name, TemplateRegistry::Factory factory,
                      TemplateRegistry::Validator validator) {
    if (!TemplateRegistry::IsRegistered(name))
        TemplateRegistry::RegisterComponent(name, std::move(factory), std::move(validator));
}

}  // namespace

void TemplateBuiltinComponents::EnsureRegistered() {
    // The names are added once per process. A name unregistered afterwards is not restored by
    // later calls, which return at once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterIfAbsent("Image", &AddImage, CheckWith(&Fields::ReadImage));
    RegisterIfAbsent("Text", &AddText, CheckWith(&Fields::ReadText));
    RegisterIfAbsent("Button", &AddButton, CheckWith(&Fields::ReadButton));
    RegisterIfAbsent("Toggle", &AddToggle, CheckWith(&Fields::ReadToggle));
    RegisterIfAbsent("ScrollRect", &AddScrollRect, CheckWith(&Fields::ReadScrollRect));
}

}  // namespace Engine
