/*
 * Delivers a named notification first to a command built for that one run, then to the mediators
 * that listed the name as an interest. A mediator is recorded in two places, by its own name in
 * mMediators and under each interest in mObservers, so registering and removing must keep both in
 * step. Mediators and proxies are bound to the facade before their OnRegister hook and unbound
 * after OnRemove, which lets both hooks use it.
 */
#include "app/Facade.h"

#include <algorithm>
#include <utility>

#include "engine/OrvaneLog.h"

namespace Orvane {

// Mediators and proxies are shared and may outlive the facade, so ClearAll unbinds them before
// letting go.
Facade::~Facade() { ClearAll(); }

void Facade::RegisterCommand(const std::string& notificationName, CommandFactory factory) {
    if (!factory) {
        OrvaneLog::LogWarning("Facade: empty command factory for ", notificationName, " ignored");
        return;
    }
    mCommands[notificationName] = std::move(factory);
}

void Facade::RemoveCommand(const std::string& notificationName) { mCommands.erase(notificationName); }

bool Facade::HasCommand(const std::string& notificationName) const { return mCommands.contains(notificationName); }

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator) {
        OrvaneLog::LogWarning("Facade: null mediator ignored");
        return;
    }
    const std::string name = mediator->GetMediatorName();
    if (mMediators.contains(name)) {
        OrvaneLog::LogWarning("Facade: mediator ", name, " is already registered");
        return;
    }
    // Binding comes before the interests are asked for, so the mediator already has its facade in
    // that call.
    mediator->BindFacade(this);
    // The entry keeps the interests so that RemoveMediator can find the same observer lists
    // without asking the mediator again, whose answer might have changed.
    MediatorEntry entry{mediator, {}};
    for (std::string& interest : mediator->ListNotificationInterests()) {
        // A name listed twice is still delivered once.
        if (std::find(entry.interests.begin(), entry.interests.end(), interest) != entry.interests.end()) continue;
        // The name must serve as the key here before the next line moves it away. Interests A, B,
        // A give one entry under A and one under B.
        mObservers[interest].push_back(mediator);
        entry.interests.push_back(std::move(interest));
    }
    mMediators.emplace(name, std::move(entry));
    // The hook runs last, when both maps are complete, so a notification sent from it already
    // reaches this mediator.
    mediator->OnRegister();
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& mediatorName) {
    auto found = mMediators.find(mediatorName);
    if (found == mMediators.end()) return nullptr;
    // Moving the entry out before the erase keeps the mediator alive for the hook and the return
    // value.
    MediatorEntry entry = std::move(found->second);
    mMediators.erase(found);
    for (const std::string& interest : entry.interests) RemoveObserver(interest, entry.mediator.get());
    entry.mediator->OnRemove();
    entry.mediator->BindFacade(nullptr);
    return entry.mediator;
}

void Facade::RemoveObserver(const std::string& notificationName, const Mediator* mediator) {
    auto observers = mObservers.find(notificationName);
    if (observers == mObservers.end()) return;
    std::erase_if(observers->second, [mediator](const auto& m) { return m.get() == mediator; });
    // Names without listeners are dropped. This cannot disturb a running delivery, which walks its
    // own copy of the list.
    if (observers->second.empty()) mObservers.erase(observers);
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& mediatorName) const {
    auto found = mMediators.find(mediatorName);
    return found == mMediators.end() ? nullptr : found->second.mediator;
}

bool Facade::HasMediator(const std::string& mediatorName) const { return mMediators.contains(mediatorName); }

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) {
        OrvaneLog::LogWarning("Facade: null proxy ignored");
        return;
    }
    const std::string name = proxy->GetProxyName();
    // Registering the same proxy again changes nothing; without this test it would go through its
    // removal and registration hooks.
    if (RetrieveProxy(name) == proxy) return;
    // The old proxy has to leave first, because emplace does not overwrite an existing key.
    RemoveProxy(name);
    proxy->BindFacade(this);
    mProxies.emplace(name, proxy);
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& proxyName) const {
    auto found = mProxies.find(proxyName);
    return found == mProxies.end() ? nullptr : found->second;
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& proxyName) {
    auto found = mProxies.find(proxyName);
    if (found == mProxies.end()) return nullptr;
    std::shared_ptr<Proxy> proxy = std::move(found->second);
    mProxies.erase(found);
    proxy->OnRemove();
    proxy->BindFacade(nullptr);
    return proxy;
}

bool Facade::HasProxy(const std::string& proxyName) const { return mProxies.contains(proxyName); }

void Facade::SendNotification(const std::string& notificationName, std::any body, const std::string& type) {
    const Notification notification(notificationName, std::move(body), type);
    // Observers are looked up only after the command has run, so a mediator the command registers
    // still hears this notification.
    RunCommand(notification);
    NotifyMediators(notification);
}

void Facade::RunCommand(const Notification& notification) {
    auto found = mCommands.find(notification.GetName());
    if (found == mCommands.end()) return;
    // A copy, so the command may re-bind or remove its own name.
    const CommandFactory factory = found->second;
    std::unique_ptr<Command> command = factory();
    // A factory may answer null; the mediators are notified all the same.
    if (!command) return;
    command->BindFacade(this);
    command->Execute(notification);
}

void Facade::NotifyMediators(const Notification& notification) {
    auto found = mObservers.find(notification.GetName());
    if (found == mObservers.end()) return;
    // Handlers may register or remove mediators; walk a snapshot and skip
    // any that were removed since it was taken.
    const std::vector<std::shared_ptr<Mediator>> snapshot = found->second;
    for (const auto& mediator : snapshot) {
        if (IsRegistered(mediator)) mediator->HandleNotification(notification);
    }
}

// Comparing the pointer as well as the name matters when a handler replaces a mediator: the old
// one in the snapshot is skipped although its name is taken again.
bool Facade::IsRegistered(const std::shared_ptr<Mediator>& mediator) const {
    auto found = mMediators.find(mediator->GetMediatorName());
    return found != mMediators.end() && found->second.mediator == mediator;
}

void Facade::ClearAll() {
    for (auto& [name, entry] : mMediators) entry.mediator->BindFacade(nullptr);
    for (auto& [name, proxy] : mProxies) proxy->BindFacade(nullptr);
    mCommands.clear();
    mMediators.clear();
    mObservers.clear();
    mProxies.clear();
}

}  // namespace Orvane
