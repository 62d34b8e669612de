#pragma once

#include "app/Notification.h"
#include "app/Notifier.h"

namespace Orvane {

// The action bound to a notification name. The facade makes a new command
// for every notification of that name and runs Execute before the send
// returns.
class Command : public Notifier {
public:
    virtual void Execute(const Notification& notification) = 0;
};

}  // namespace Orvane
