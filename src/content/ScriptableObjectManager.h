#pragma once

#include <memory>

namespace Orvane::UI {
class UIAssetPathConfig;
}

namespace Orvane {

// The stored configuration objects of the game.
class ScriptableObjectManager {
public:
    // The window path configuration, read from its asset on every call
    // (the store hands back the copy it already holds); null when the
    // asset is missing, malformed or of another type.
    static std::shared_ptr<UI::UIAssetPathConfig> GetUIPathConfig();

    // Teaches the asset store the configuration types of this layer.
    // Called by the calls above, and by the start-up's asset set-up.
    static void RegisterTypes();
};

}  // namespace Orvane
