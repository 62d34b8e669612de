/*
 * Maps window classes to keys and mediator keys to factories, in two tables that registration
 * fills and lookups read. The tables are created on first use, so registering works at any point
 * of start-up. Registering the same class or key again replaces the earlier entry.
 */
#include "ui/UIClassRegistry.h"

#include <utility>

namespace Orvane::UI {

std::unordered_map<std::type_index, std::string>& UIClassRegistry::Keys() {
    static std::unordered_map<std::type_index, std::string> keys;
    return keys;
}

std::unordered_map<std::string, UIClassRegistry::MediatorFactory>& UIClassRegistry::MediatorFactories() {
    static std::unordered_map<std::string, MediatorFactory> factories;
    return factories;
}

void UIClassRegistry::AddWindowKey(const std::type_info& type, const std::string& key) { Keys()[type] = key; }

void UIClassRegistry::AddMediatorFactory(const std::string& mediatorKey, MediatorFactory factory) {
    MediatorFactories()[mediatorKey] = std::move(factory);
}

std::string UIClassRegistry::GetClassKey(const std::type_info& type) {
    auto it = Keys().find(type);
    return it != Keys().end() ? it->second : std::string();
}

std::shared_ptr<Mediator> UIClassRegistry::CreateMediator(const std::string& windowKey, UIWindowBase& view) {
    // Looks up the full key: "Orvane.UI.LevelView" needs a factory under
    // "Orvane.UI.LevelViewMediator", not under the short name from GetMediatorName.
    auto it = MediatorFactories().find(windowKey + "Mediator");
    if (it == MediatorFactories().end()) return nullptr;
    // Factories made by RegisterMediator return null when the view is of another class.
    return it->second(view);
}

bool UIClassRegistry::HasMediator(const std::string& windowKey) {
    return MediatorFactories().contains(windowKey + "Mediator");
}

std::string UIClassRegistry::GetShortClassName(const std::string& key) {
    const size_t dot = key.rfind('.');
    // A key without a dot is already short and comes back unchanged.
    return dot == std::string::npos ? key : key.substr(dot + 1);
}

std::string UIClassRegistry::GetMediatorName(const std::string& windowKey) {
    return GetShortClassName(windowKey) + "Mediator";
}

}  // namespace Orvane::UI
