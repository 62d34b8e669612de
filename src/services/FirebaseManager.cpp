/*
 * Forwards named events to an Engine::AnalyticsService, or stores them until the callback given to
 * Start reports success. Both LogFirebaseEvent overloads choose between the two by
 * isFirebaseInitSucceed. That flag, the service pointer and the two held lists are shared state
 * under mLock, which Flush and Send expect their caller to hold.
 */
#include "services/FirebaseManager.h"

#include <algorithm>

#include "engine/DesktopAnalyticsService.h"
#include "engine/OrvaneLog.h"

namespace Brickfold::Scripts::Services {

FirebaseManager::FirebaseManager() { ResetForTests(); }

void FirebaseManager::ResetForTests() {
    std::lock_guard lock(mLock);
    mService = std::make_shared<Engine::DesktopAnalyticsService>("firebase", nullptr);
    isFirebaseInitSucceed = false;
    saveLogName.clear();
    saveLogNameWithParam.clear();
}

void FirebaseManager::SetService(std::shared_ptr<Engine::AnalyticsService> service) {
    std::lock_guard lock(mLock);
    mService = std::move(service);
}

void FirebaseManager::Init() {
    std::shared_ptr<Engine::AnalyticsService> service;
    {
        std::lock_guard lock(mLock);
        isFirebaseInitSucceed = false;
        service = mService;
    }
    // Start runs on a copy of the pointer with the lock released, so a service that answers from
    // another thread while Start is still running can take mLock in the callback.
    if (service) service->Start({}, [this](bool available) { OnDependenciesChecked(available); });
}

bool FirebaseManager::IsFirebaseInitSucceed() const {
    std::lock_guard lock(mLock);
    return isFirebaseInitSucceed;
}

void FirebaseManager::OnDependenciesChecked(bool available) {
    if (!available) {
        Orvane::OrvaneLog::LogError("Could not resolve all Firebase dependencies: ", "Unavailable");
        return;
    }
    std::lock_guard lock(mLock);
    // The flag and the replay share one locked section, so an event logged meanwhile on another
    // thread waits and goes out after the held ones.
    isFirebaseInitSucceed = true;
    Flush();
}

void FirebaseManager::LogFirebaseEvent(const std::string& name) {
    std::lock_guard lock(mLock);
    if (isFirebaseInitSucceed)
        Send(name, {});
    else
        saveLogName.push_back(name);
}

void FirebaseManager::LogFirebaseEvent(const std::string& name,
                                       const std::vector<FirebaseParameterWrapper>& parameters) {
    Engine::AnalyticsParameters values;
    values.reserve(parameters.size());
    for (const FirebaseParameterWrapper& parameter : parameters) values.push_back(parameter.Get());
    std::lock_guard lock(mLock);
    if (isFirebaseInitSucceed) {
        Send(name, values);
        return;
    }
    auto held = std::find_if(saveLogNameWithParam.begin(), saveLogNameWithParam.end(),
                             [&](const auto& entry) { return entry.first == name; });
    if (held == saveLogNameWithParam.end()) {
        saveLogNameWithParam.emplace_back(name, std::vector<Engine::AnalyticsParameters>{});
        // emplace_back may move the vector's storage, so the iterator is taken again before it is
        // used.
        held = std::prev(saveLogNameWithParam.end());
    }
    held->second.push_back(std::move(values));
}

// Held as X with parameters, Y without, Z with, then X with again, the events go out as Y, X, X,
// Z.
void FirebaseManager::Flush() {
    for (const std::string& name : saveLogName) Send(name, {});
    saveLogName.clear();
    for (const auto& [name, lists] : saveLogNameWithParam)
        for (const Engine::AnalyticsParameters& parameters : lists) Send(name, parameters);
    saveLogNameWithParam.clear();
}

void FirebaseManager::Send(const std::string& name, const Engine::AnalyticsParameters& parameters) {
    if (mService) mService->LogEvent({name, "", parameters, 0});
}

}  // namespace Brickfold::Scripts::Services
