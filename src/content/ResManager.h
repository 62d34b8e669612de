#pragma once

#include <functional>

namespace Orvane {

// The start-up's asset set-up.
class ResManager {
public:
    // Prepares the asset store (configuration types, the templates' sprite
    // lookup through AssetLoader, a check that the asset root exists) and
    // calls initCompleted on a later frame. A missing root is logged, not
    // acted on: the loads that follow report what is missing.
    static void InitAssets(std::function<void()> initCompleted);
};

}  // namespace Orvane
