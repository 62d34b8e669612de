/*
 * Stores the name and a view pointer it does not own.
 */
#include "app/Mediator.h"

#include <utility>

namespace Orvane {

Mediator::Mediator(std::string mediatorName, void* viewComponent)
    : mMediatorName(std::move(mediatorName)), mViewComponent(viewComponent) {}

}  // namespace Orvane
