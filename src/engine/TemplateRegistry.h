#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/JsonFields.h"
#include "engine/Sprite.h"

namespace Engine {

class GameObject;

// What window templates may contain, and how their sprites are found.
//
// A component name used in a template must be registered before the
// template is loaded: the engine's own components (Image, Text, Button,
// Toggle, ScrollRect) are registered by the first template parsed; other
// layers register theirs (window classes, pool markers) at start.
// The factory adds the component to the object and sets it up from the
// fields (a JsonFields view of the component's JSON object, "type"
// included); it may throw JsonFieldError for a bad field. The optional
// validator runs when a template is loaded, so bad fields fail the load
// rather than a later instantiation.
//
// Sprites are named in templates by sprite name and optional atlas path;
// the engine does not know the game's default atlases, so the game installs
// a resolver. Without one, Image finds only sprites that name their atlas.
//
// Main thread only.
class TemplateRegistry {
public:
    using Factory = std::function<void(GameObject& object, const JsonFields& fields)>;
    using Validator = std::function<void(const JsonFields& fields)>;
    using SpriteResolver = std::function<SpritePtr(const std::string& spriteName, const std::string& atlasPath)>;

    struct Entry {
        Factory factory;
        Validator validator;
    };

    // Adds or replaces the component of that name.
    static void RegisterComponent(const std::string& name, Factory factory, Validator validator = {});
    static void UnregisterComponent(const std::string& name);
    static bool IsRegistered(std::string_view name);
    // The entry of that name, or null.
    static const Entry* Find(std::string_view name);

    // An empty resolver restores the default (atlas path only).
    static void SetSpriteResolver(SpriteResolver resolver);
    static bool HasSpriteResolver();
    // The installed resolver's answer; null when none is installed.
    static SpritePtr ResolveSprite(const std::string& spriteName, const std::string& atlasPath);
};

}  // namespace Engine
