#pragma once

#include <string>

#include "app/Notifier.h"

namespace Orvane {

// A named holder of model data (the player record is one), registered with
// the facade and retrieved by name.
class Proxy : public Notifier {
public:
    explicit Proxy(std::string proxyName);

    const std::string& GetProxyName() const { return mProxyName; }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string mProxyName;
};

}  // namespace Orvane
