#pragma once

#include <string>

namespace Orvane::UI {

// A window key ("Orvane.UI.LevelView") and the asset path of its template.
struct UIPathPair {
    std::string uiBaseClassName;
    std::string uiPrefabPath;

    bool operator==(const UIPathPair&) const = default;
};

}  // namespace Orvane::UI
