#include "app/EventManager.h"

#include <memory>

namespace Orvane {
namespace {

// Never destroyed on exit: objects torn down during exit may still send.
std::unique_ptr<EventCollector>& CollectorSlot() {
    static auto* slot = new std::unique_ptr<EventCollector>(std::make_unique<EventCollector>());
    return *slot;
}

}  // namespace

EventCollector& EventManager::GetCollector() { return *CollectorSlot(); }

void EventManager::ResetForTests() { CollectorSlot() = std::make_unique<EventCollector>(); }

}  // namespace Orvane
