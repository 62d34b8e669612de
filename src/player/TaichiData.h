#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Brickfold::Scripts::Proxies {

// Advertising revenue accumulated since it was last reported, as decimal
// text with a point ("0.0042"), independent of any locale. Owned by UserProxy.
class TaichiData {
public:
    std::string revenue = "0";

    nlohmann::json ToJson() const;
    // Takes the field when it is stored as text. Never throws.
    void FillFrom(const nlohmann::json& stored);
};

}  // namespace Brickfold::Scripts::Proxies
