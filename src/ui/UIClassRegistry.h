#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "app/Mediator.h"
#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/TemplateRegistry.h"
#include "ui/UIWindowBase.h"

namespace Orvane::UI {

// What reflection gives a window class elsewhere: its key, the factory of
// its component (for window templates) and the factory of its mediator.
// The game registers every window class from one list
// (startup/ComponentCatalogue.def), as
//
//   UIClassRegistry::RegisterWindow<CommonTipsDialog>();
//   UIClassRegistry::RegisterMediator<CommonTipsDialog, CommonTipsDialogMediator>();
//
// where the window class has `static constexpr const char* UI_CLASS_NAME =
// "Orvane.UI.CommonTipsDialog";` and the mediator a constructor taking the
// window (`explicit CommonTipsDialogMediator(CommonTipsDialog* view)`) that
// names itself with the short class name ("CommonTipsDialogMediator").
class UIClassRegistry {
public:
    using MediatorFactory = std::function<std::shared_ptr<Mediator>(UIWindowBase& view)>;

    // Records the key of Window and lets templates name it as a component.
    template <typename Window>
    static bool RegisterWindow() {
        AddWindowKey(typeid(Window), Window::UI_CLASS_NAME);
        Engine::TemplateRegistry::RegisterComponent(
            Window::UI_CLASS_NAME,
            [](Engine::GameObject& object, const Engine::JsonFields& fields) {
                object.AddComponent<Window>()->ReadTemplateFields(fields);
            },
            &UIWindowBase::ValidateTemplateFields);
        return true;
    }

    // Registers the mediator of Window under its key + "Mediator".
    template <typename Window, typename MediatorType>
    static bool RegisterMediator() {
        AddMediatorFactory(std::string(Window::UI_CLASS_NAME) + "Mediator", [](UIWindowBase& view) {
            auto* window = dynamic_cast<Window*>(&view);
            return window != nullptr ? std::make_shared<MediatorType>(window) : nullptr;
        });
        return true;
    }

    // The key registered for a class; empty for a class never registered.
    static std::string GetClassKey(const std::type_info& type);
    template <typename Window>
    static std::string GetClassKey() {
        return Window::UI_CLASS_NAME;
    }

    // The mediator class of a window has the window's namespace and name
    // plus "Mediator"; null when that class has none.
    static std::shared_ptr<Mediator> CreateMediator(const std::string& windowKey, UIWindowBase& view);
    static bool HasMediator(const std::string& windowKey);

    // The class name without its namespace: "Orvane.UI.LevelView" -> "LevelView".
    static std::string GetShortClassName(const std::string& key);
    // The framework name of a window's mediator: "LevelViewMediator".
    static std::string GetMediatorName(const std::string& windowKey);

    static void AddWindowKey(const std::type_info& type, const std::string& key);
    static void AddMediatorFactory(const std::string& mediatorKey, MediatorFactory factory);

private:
    static std::unordered_map<std::type_index, std::string>& Keys();
    static std::unordered_map<std::string, MediatorFactory>& MediatorFactories();
};

}  // namespace Orvane::UI
