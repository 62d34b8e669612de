/*
 * Checks a logged analytics line against expected texts and can print either side in the same form
 * for a failure message. Mismatch stops at the first difference, going from service to event to
 * parameter count to the parameters themselves. Both entry points need line to be a JSON object,
 * since value() throws on other types.
 */
#include "startup/AnalyticsLineMatch.h"

#include <charconv>
#include <cmath>

namespace Brickfold::Scripts {
namespace {

std::string TextOf(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Gives the JSON spelling, so 7 becomes "7" and true becomes "true"; strings are handled above
    // because dump would put quotes round them.
    return value.dump();
}

bool ValueMatches(const nlohmann::ordered_json& value, const std::string& expected) {
    if (expected == "*") return true;
    if (value.is_number_float()) {
        double number = 0;
        const auto [end, error] = std::from_chars(expected.data(), expected.data() + expected.size(), number);
        // The whole text has to be a number, so "2.5x" fails. For a logged 12.34, "12.3" is 0.04
        // away and matches, while "12.2" is 0.14 away and does not.
        if (error != std::errc() || end != expected.data() + expected.size()) return false;
        return std::fabs(value.get<double>() - number) <= AnalyticsLineMatch::FLOAT_TOLERANCE;
    }
    return TextOf(value) == expected;
}

}  // namespace

std::string AnalyticsLineMatch::Describe(const std::string& service, const std::string& event,
                                         const Parameters& parameters) {
    std::string text = service + " " + event;
    for (const auto& [name, value] : parameters) text += " " + name + "=" + value;
    return text;
}

std::string AnalyticsLineMatch::Describe(const nlohmann::ordered_json& line) {
    Parameters parameters;
    const auto found = line.find("parameters");
    if (found != line.end() && found->is_object())
        for (const auto& [name, value] : found->items()) parameters.emplace_back(name, TextOf(value));
    return Describe(TextOf(line.value("service", nlohmann::ordered_json(""))),
                    TextOf(line.value("event", nlohmann::ordered_json(""))), parameters);
}

std::string AnalyticsLineMatch::Mismatch(const nlohmann::ordered_json& line, const std::string& service,
                                         const std::string& event, const Parameters& parameters) {
    if (line.value("service", nlohmann::ordered_json("")) != service) return "another service";
    if (line.value("event", nlohmann::ordered_json("")) != event) return "another event";
    const auto found = line.find("parameters");
    if (found == line.end() || !found->is_object()) return "no parameters";
    // Equal sizes are what keep parameters[i++] in range in the loop below.
    if (found->size() != parameters.size())
        return std::to_string(found->size()) + " parameters, not " + std::to_string(parameters.size());
    size_t i = 0;
    for (const auto& [name, value] : found->items()) {
        // i moves on here, so the message below counts parameters from 1.
        const auto& [expectedName, expectedValue] = parameters[i++];
        if (name != expectedName) return "parameter " + std::to_string(i) + " is " + name + ", not " + expectedName;
        if (!ValueMatches(value, expectedValue)) return name + " is " + TextOf(value) + ", not " + expectedValue;
    }
    return "";
}

}  // namespace Brickfold::Scripts
