#include "engine/TemplateRegistry.h"

#include <map>

#include "engine/AssetStore.h"
#include "engine/SpriteAtlas.h"
#include "engine/TemplateBuiltinComponents.h"

namespace Engine {

namespace {

struct RegistryState {
    std::map<std::string, TemplateRegistry::Entry, std::less<>> entries;
    TemplateRegistry::SpriteResolver resolver;
    bool builtinsRegistered = false;
};

// The engine's own components are registered on first use, so they are
// known before any template can be read.
RegistryState& Registry() {
    static RegistryState state;
    if (!state.builtinsRegistered) {
        state.builtinsRegistered = true;
        TemplateBuiltinComponents::RegisterAll();
    }
    return state;
}

SpritePtr ResolveFromAtlasPath(const std::string& spriteName, const std::string& atlasPath) {
    if (atlasPath.empty()) return nullptr;
    auto atlas = AssetStore::Main().Load<SpriteAtlas>(atlasPath);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace

void TemplateRegistry::RegisterComponent(const std::string& name, Factory factory, Validator validator) {
    Registry().entries[name] = Entry{std::move(factory), std::move(validator)};
}

void TemplateRegistry::UnregisterComponent(const std::string& name) {
    auto& entries = Registry().entries;
    const auto it = entries.find(name);
    if (it != entries.end()) entries.erase(it);
}

bool TemplateRegistry::IsRegistered(std::string_view name) { return Find(name) != nullptr; }

const TemplateRegistry::Entry* TemplateRegistry::Find(std::string_view name) {
    const auto& entries = Registry().entries;
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

void TemplateRegistry::SetSpriteResolver(SpriteResolver resolver) { Registry().resolver = std::move(resolver); }

SpritePtr TemplateRegistry::ResolveSprite(const std::string& spriteName, const std::string& atlasPath) {
    const SpriteResolver& resolver = Registry().resolver;
    return resolver ? resolver(spriteName, atlasPath) : ResolveFromAtlasPath(spriteName, atlasPath);
}

}  // namespace Engine
