#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Command.h"
#include "app/Mediator.h"
#include "app/Notification.h"
#include "app/Proxy.h"

namespace Orvane {

// The hub of the named notifications: commands bound to names, mediators
// with their interests, and proxies by name. Delivery is synchronous:
// SendNotification first runs a new instance of the command bound to the
// name, then calls every interested mediator in registration order, and
// returns when all have run.
//
// Registering or removing mediators while a notification is delivered is
// safe: a mediator added during a delivery first hears the next
// notification, and one removed during it is not called afterwards.
// The facade shares ownership of what is registered with it, so a
// mediator removed from inside its own handler stays alive until the
// handler returns. Main thread only.
class Facade {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    Facade() = default;
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Binds name to a factory; a later registration of the same name
    // replaces the earlier one.
    void RegisterCommand(const std::string& notificationName, CommandFactory factory);
    template <typename CommandType>
    void RegisterCommand(const std::string& notificationName) {
        RegisterCommand(notificationName, [] { return std::make_unique<CommandType>(); });
    }
    void RemoveCommand(const std::string& notificationName);
    bool HasCommand(const std::string& notificationName) const;

    // A second mediator under a name already registered is refused (logged)
    // and the first one stays.
    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    // Answers the removed mediator, or null when none had that name.
    std::shared_ptr<Mediator> RemoveMediator(const std::string& mediatorName);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& mediatorName) const;
    template <typename MediatorType>
    std::shared_ptr<MediatorType> RetrieveMediator(const std::string& mediatorName) const {
        return std::dynamic_pointer_cast<MediatorType>(RetrieveMediator(mediatorName));
    }
    bool HasMediator(const std::string& mediatorName) const;

    // A proxy under a name already registered replaces the old one, which
    // gets its removal hook first.
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& proxyName) const;
    // Null when no proxy has the name or it is not a ProxyType.
    template <typename ProxyType>
    std::shared_ptr<ProxyType> RetrieveProxy(const std::string& proxyName) const {
        return std::dynamic_pointer_cast<ProxyType>(RetrieveProxy(proxyName));
    }
    std::shared_ptr<Proxy> RemoveProxy(const std::string& proxyName);
    bool HasProxy(const std::string& proxyName) const;

    void SendNotification(const std::string& notificationName, std::any body = {}, const std::string& type = {});

protected:
    // Drops every command, mediator and proxy without their removal hooks.
    void ClearAll();

private:
    struct MediatorEntry {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;
    };

    void RunCommand(const Notification& notification);
    void NotifyMediators(const Notification& notification);
    bool IsRegistered(const std::shared_ptr<Mediator>& mediator) const;
    void RemoveObserver(const std::string& notificationName, const Mediator* mediator);

    std::unordered_map<std::string, CommandFactory> mCommands;
    std::unordered_map<std::string, MediatorEntry> mMediators;
    // Interested mediators per notification name, in registration order.
    std::unordered_map<std::string, std::vector<std::shared_ptr<Mediator>>> mObservers;
    std::unordered_map<std::string, std::shared_ptr<Proxy>> mProxies;
};

}  // namespace Orvane
