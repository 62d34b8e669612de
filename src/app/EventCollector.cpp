#include "app/EventCollector.h"

#include "engine/OrvaneLog.h"

namespace Orvane {

EventDispatcherBase* EventCollector::FindDispatcher(int eventId) const {
    auto found = mDispatcherDict.find(eventId);
    return found == mDispatcherDict.end() ? nullptr : found->second;
}

void EventCollector::AddToIdMap(EventDispatcherBase& dispatcher) {
    const int id = dispatcher.GetEventID();
    if (id <= 0) return;
    // Two classes claiming one id is a programming error; the first keeps
    // the id and both still work by class.
    if (!mDispatcherDict.emplace(id, &dispatcher).second)
        OrvaneLog::LogError("EventCollector: event id ", id, " is already taken by another event class");
}

}  // namespace Orvane
