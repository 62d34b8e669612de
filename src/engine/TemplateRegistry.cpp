/*
 * Holds the process-wide table of component factories and validators, plus the one sprite
 * resolver. Template parsing and building both look names up through Find, and registration may
 * replace an entry at any time.
 */
#include "engine/TemplateRegistry.h"

#include <map>

namespace Engine {

namespace {

struct RegistryState {
    // std::less<> allows lookup by string_view without building a string. Map nodes do not move,
    // so a pointer from Find survives other registrations, but not the removal of its own name.
    std::map<std::string, TemplateRegistry::Entry, std::less<>> entries;
    TemplateRegistry::SpriteResolver resolver;
};

RegistryState& Registry() {
    // Created on first use, so registering during static initialisation works in whatever order
    // the source files are initialised.
    static RegistryState state;
    return state;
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

bool TemplateRegistry::HasSpriteResolver() { return static_cast<bool>(Registry().resolver); }

SpritePtr TemplateRegistry::ResolveSprite(const std::string& spriteName, const std::string& atlasPath) {
    const SpriteResolver& resolver = Registry().resolver;
    return resolver ? resolver(spriteName, atlasPath) : nullptr;
}

}  // namespace Engine
