/*
 * Takes over the given name, which GetProxyName returns by reference.
 */
#include "app/Proxy.h"

#include <utility>

namespace Orvane {

Proxy::Proxy(std::string proxyName) : mProxyName(std::move(proxyName)) {}

}  // namespace Orvane
