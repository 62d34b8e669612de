#pragma once

namespace Brickfold::Scripts {

// Build information, reported with analytics and in the support mail.
class GlobalInfo {
public:
    static constexpr const char* versionName = "1.20.0";
    static constexpr int versionNum = 38;
    // Selects the production environment of the attribution service.
    static constexpr bool production = true;
};

}  // namespace Brickfold::Scripts
