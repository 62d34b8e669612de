#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace Orvane::UI {

// Finds a window's elements by object name anywhere below the window object
// (shallowest first, inactive objects included) and remembers the names it could
// not find, so a template that lost an element is reported once, by name,
// rather than failing later as a silent no-op.
class ViewElements {
public:
    ViewElements(Engine::GameObject* root, std::string windowName);

    // The first object of that name below the root (the root itself excluded).
    Engine::GameObject* FindObject(std::string_view name);

    // The component T on the object of that name; null (and recorded as
    // missing) when there is no such object or it lacks the component.
    template <typename T>
    T* Find(std::string_view name) {
        Engine::GameObject* object = FindObject(name);
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (object != nullptr && component == nullptr) AddMissing(name);
        return component;
    }

    // Every T on the object of that name and below it, in hierarchy order.
    template <typename T>
    std::vector<T*> FindAllBelow(std::string_view name) {
        std::vector<T*> found;
        if (Engine::GameObject* object = FindObject(name)) object->GetComponentsInChildren(found, true);
        return found;
    }

    // Records an element that is there but not as the window needs it.
    void MarkMissing(std::string_view name) { AddMissing(name); }
    const std::vector<std::string>& GetMissing() const { return mMissing; }
    // One log line naming the missing elements, when there are any.
    void LogMissing() const;

private:
    static Engine::GameObject* FindBelow(Engine::GameObject& parent, std::string_view name);
    void AddMissing(std::string_view name);

    Engine::GameObject* mRoot;
    std::string mWindowName;
    std::vector<std::string> mMissing;
};

}  // namespace Orvane::UI
