#pragma once

#include "app/Command.h"

namespace Brickfold::Scripts {

// "init.proxies": makes the player record proxy (UserProxy), which loads
// the stored record and settings as it registers, registers it with the
// facade, and makes the window theme follow the player's dark-mode and
// colour-blind settings.
class InitProxyCommand : public Orvane::Command {
public:
    static constexpr const char* NAME = "init.proxies";

    void Execute(const Orvane::Notification& notification) override;
};

}  // namespace Brickfold::Scripts
