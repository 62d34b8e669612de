#pragma once

#include "BuildInfo.h"

namespace Brickfold::Scripts {

// Build information, reported with analytics and in the support mail.
class GlobalInfo {
public:
    // The project version set in CMakeLists.txt, also what --version prints.
    static constexpr const char* versionName = TESSARY_VERSION_NAME;
    static constexpr int versionNum = 38;
    // Selects the production environment of the attribution service.
    static constexpr bool production = true;
};

}  // namespace Brickfold::Scripts
