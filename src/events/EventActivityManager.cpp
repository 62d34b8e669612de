#include "events/EventActivityManager.h"

#include "app/LogManager.h"

namespace OrvaneGame {

void EventActivityManager::SaveEventProgData(bool /*isCompleted*/) {
    Orvane::LogManager::Log("EventActivityManager: no seasonal event is running, no level progress to save");
}

}  // namespace OrvaneGame
