#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brickfold::Scripts {

// Compares one line of the analytics file (Engine::AnalyticsLogFile) with
// what a scenario expects of it: the service, the event and every
// parameter in order. The time and the player id of the line are not
// compared. An expected value matches a text exactly, a whole number by its
// decimal form and a floating-point number within FLOAT_TOLERANCE; "*"
// matches any value.
class AnalyticsLineMatch {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr double FLOAT_TOLERANCE = 0.05;

    // "" when the line is as expected, else what differs.
    static std::string Mismatch(const nlohmann::ordered_json& line, const std::string& service,
                                const std::string& event, const Parameters& parameters);
    // The line as a scenario would write it: "firebase StartLevel a=1 b=x".
    static std::string Describe(const nlohmann::ordered_json& line);
    static std::string Describe(const std::string& service, const std::string& event, const Parameters& parameters);
};

}  // namespace Brickfold::Scripts
