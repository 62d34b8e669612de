#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/Singleton.h"
#include "engine/AnalyticsService.h"
#include "services/FirebaseParameterWrapper.h"

namespace Brickfold::Scripts::Services {

// The wrapper of the service that receives every analytics event. Until
// the service reports that it is available, events are held back in
// memory; then they are replayed, those without parameters first in their
// order, then those with parameters grouped by name in the order the names
// first came. When the service is not available they stay held for the
// rest of the run. The service's answer may come on another thread, so the
// held events are guarded.
class FirebaseManager : public Orvane::Singleton<FirebaseManager> {
public:
    // Asks the service to start; events are held until it answers.
    void Init() override;

    void LogFirebaseEvent(const std::string& name);
    void LogFirebaseEvent(const std::string& name, const std::vector<FirebaseParameterWrapper>& parameters);

    bool IsFirebaseInitSucceed() const;

    // Replaces the service (the desktop's log, a phone's SDK, a test's).
    void SetService(std::shared_ptr<Engine::AnalyticsService> service);
    // Forgets held events and the service. The game's world calls it as a
    // world ends.
    void ResetForTests();

private:
    friend class Orvane::Singleton<FirebaseManager>;
    FirebaseManager();

    void OnDependenciesChecked(bool available);
    // Replays the held events; the lock is held.
    void Flush();
    void Send(const std::string& name, const Engine::AnalyticsParameters& parameters);

    mutable std::recursive_mutex mLock;
    std::shared_ptr<Engine::AnalyticsService> mService;
    bool isFirebaseInitSucceed = false;
    std::vector<std::string> saveLogName;
    // By name, in the order the names first arrived.
    std::vector<std::pair<std::string, std::vector<Engine::AnalyticsParameters>>> saveLogNameWithParam;
};

}  // namespace Brickfold::Scripts::Services
