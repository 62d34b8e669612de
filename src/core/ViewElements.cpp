/*
 * Looks up a window's elements by name and collects each name that could not be found, so that one
 * log line can report them together. A lookup searches the tree below the root level by level, and
 * a failed one records the name before returning null. LogMissing therefore belongs after the
 * window's lookups.
 */
#include "core/ViewElements.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "app/LogManager.h"

namespace Orvane::UI {

ViewElements::ViewElements(Engine::GameObject* root, std::string windowName)
    : mRoot(root), mWindowName(std::move(windowName)) {}

Engine::GameObject* ViewElements::FindObject(std::string_view name) {
    // With a null root every lookup fails and is recorded like any other missing element.
    Engine::GameObject* found = mRoot != nullptr ? FindBelow(*mRoot, name) : nullptr;
    if (found == nullptr) AddMissing(name);
    return found;
}

Engine::GameObject* ViewElements::FindBelow(Engine::GameObject& parent, std::string_view name) {
    // Breadth first: the shallowest object of a name wins, so a window's own
    // element is found before a same-named part deep inside a widget.
    std::deque<Engine::GameObject*> pending{&parent};
    while (!pending.empty()) {
        Engine::GameObject* object = pending.front();
        pending.pop_front();
        for (size_t i = 0; i < object->GetChildCount(); ++i) {
            Engine::GameObject* child = object->GetChild(i);
            if (child->GetName() == name) return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

void ViewElements::AddMissing(std::string_view name) {
    // A name looked up repeatedly is listed once. The list stores its own string, since the view
    // may not outlive the call.
    if (std::find(mMissing.begin(), mMissing.end(), name) == mMissing.end()) mMissing.emplace_back(name);
}

void ViewElements::LogMissing() const {
    if (mMissing.empty()) return;
    std::string names;
    for (const std::string& name : mMissing) names += (names.empty() ? "" : ", ") + name;
    LogManager::LogError(mWindowName, " template lacks: ", names);
}

}  // namespace Orvane::UI
