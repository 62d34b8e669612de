#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brickfold::Scripts::Proxies {

// One-time log marks: the keys of guide steps and login marks already
// reported, each at most once. Owned by UserProxy.
class LogData {
public:
    std::vector<std::string> guideLog;
    std::vector<std::string> loginLog;

    nlohmann::json ToJson() const;
    // Takes every field the stored value holds with the right type. Never throws.
    void FillFrom(const nlohmann::json& stored);
};

}  // namespace Brickfold::Scripts::Proxies
