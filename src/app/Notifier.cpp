/*
 * Picks the facade at each send, so a later BindFacade, even one with null, takes effect from the
 * next notification.
 */
#include "app/Notifier.h"

#include <utility>

#include "app/Facade.h"
#include "app/GameFacade.h"

namespace Orvane {

Facade& Notifier::GetFacade() const {
    if (mFacade != nullptr) return *mFacade;
    return Brickfold::Scripts::GameFacade::Instance();
}

void Notifier::SendNotification(const std::string& name, std::any body, const std::string& type) {
    GetFacade().SendNotification(name, std::move(body), type);
}

}  // namespace Orvane
