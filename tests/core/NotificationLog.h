#pragma once

// A mediator that records every notification of the names it listens to,
// with its text body, so a test can ask what the game announced.

#include <string>
#include <utility>
#include <vector>

#include "app/Mediator.h"

namespace CoreTests {

class NotificationLog : public Orvane::Mediator {
public:
    NotificationLog(const std::string& mediatorName, std::vector<std::string> names)
        : Mediator(mediatorName), mNames(std::move(names)) {}
    std::vector<std::string> ListNotificationInterests() const override { return mNames; }
    void HandleNotification(const Orvane::Notification& notification) override {
        const std::string* text = notification.GetBodyAs<std::string>();
        received.push_back({notification.GetName(), text != nullptr ? *text : std::string()});
    }
    // How many arrived under name, with exactly body when one is given.
    size_t Count(const std::string& name, const std::string& body = {}) const {
        size_t count = 0;
        for (const auto& [n, b] : received)
            if (n == name && (body.empty() || b == body)) ++count;
        return count;
    }

    std::vector<std::pair<std::string, std::string>> received;

private:
    std::vector<std::string> mNames;
};

}  // namespace CoreTests
