#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// One named value of an analytics event: a text, a whole number or a
// floating-point number (booleans travel as the numbers 0 and 1).
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// One event as the game hands it to an analytics service.
struct AnalyticsEvent {
    // The game's name for the event ("StartLevel_DC").
    std::string name;
    // The id the service knows the event by, where it has one (a build
    // setting, "" otherwise). A service sends it; nothing writes it out.
    std::string token;
    // In the order the game gives them; a service keeps that order.
    AnalyticsParameters parameters;
    // A number the service sums over events (0 for every event the game
    // sends today).
    double valueToSum = 0;
};

// How the game's build identifies itself to a service: keys and secrets
// from the build settings (never written out or logged), and whether the
// service's production or test environment is meant.
struct AnalyticsSetup {
    std::string appKey;
    std::string appSecret;
    bool production = true;
};

// What the game needs from an outside analytics service (on a phone an
// SDK; on the desktop a line in a local file). Main thread, except where
// said.
class AnalyticsService {
public:
    // Whether the service can take events from now on.
    using Started = std::function<void(bool available)>;

    virtual ~AnalyticsService() = default;

    // Brings the service up with setup; started runs once it has answered: at once on
    // the desktop, later and possibly on another thread for an SDK that
    // checks its set-up first.
    virtual void Start(const AnalyticsSetup& setup, Started started) = 0;
    // Records one event. Called only after Start answered available.
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace Engine
