#pragma once

#include <any>
#include <string>

namespace Orvane {

class Facade;

// What commands, mediators and proxies share: they send notifications
// through the facade they are registered with. One that is not (yet)
// registered anywhere sends through the game's facade.
class Notifier {
public:
    virtual ~Notifier() = default;

    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});

protected:
    Notifier() = default;
    Notifier(const Notifier&) = default;
    Notifier& operator=(const Notifier&) = default;

    Facade& GetFacade() const;

private:
    friend class Facade;
    void BindFacade(Facade* facade) { mFacade = facade; }

    Facade* mFacade = nullptr;
};

}  // namespace Orvane
