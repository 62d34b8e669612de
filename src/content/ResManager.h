#pragma once

#include <functional>

namespace Orvane {

// The start-up's asset set-up.
class ResManager {
public:
    // Prepares the asset store (configuration types, the templates' sprite
    // lookup through AssetLoader, a check that the asset root exists) and
    // calls initCompleted once that is done (before it returns: nothing of it
    // runs in the background). A missing root is logged, not
    // acted on: the loads that follow report what is missing.
    static void InitAssets(std::function<void()> initCompleted);
};

}  // namespace Orvane
