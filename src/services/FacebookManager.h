#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/AnalyticsService.h"
#include "engine/Subscription.h"

namespace Brickfold::Scripts::Services {

// The wrapper of the app-events service, which receives a few events.
// Events logged before the service is up are held and replayed, in order,
// when it activates; it activates when it starts and again on every resume
// of the application, reporting an app activation each time.
class FacebookManager : public Orvane::Singleton<FacebookManager> {
public:
    struct FacebookEventData {
        std::string eventKey;
        float valueToSum = 0;
        std::optional<Engine::AnalyticsParameters> param;
    };

    // The name of the app activation the service is told about.
    static constexpr const char* ACTIVATE_APP_EVENT = "fb_mobile_activate_app";

    // Starts the service (a build without an app id never starts it, and
    // its events are held for ever) and listens for the app's resume.
    void Init() override;

    // Held until the service is up; an empty key is dropped.
    void FBLogEvent(const std::string& eventKey, float valueToSum,
                    std::optional<Engine::AnalyticsParameters> param = std::nullopt);

    void SetService(std::shared_ptr<Engine::AnalyticsService> service);
    void ResetForTests();

private:
    friend class Orvane::Singleton<FacebookManager>;
    FacebookManager();

    void InitOrActivate();
    void Activate();

    std::shared_ptr<Engine::AnalyticsService> mService;
    bool mInitialized = false;
    bool mStarting = false;
    std::vector<FacebookEventData> saveEventData;
    Engine::Subscription mResume;
};

}  // namespace Brickfold::Scripts::Services
