#pragma once

#include <vector>

#include "app/Singleton.h"
#include "app/WordPosData.h"

namespace OrvaneGame {

// The seasonal events: which one runs now, its level progress and its
// dialogs. This build has no event calendar yet, so no event is ever
// current: there is no entry on the game screen, no dialog is due and there
// is no level progress to save. The calendar replaces this class's body,
// not its callers.
class EventActivityManager : public Orvane::Singleton<EventActivityManager> {
public:
    // True when a seasonal event is current and has not ended.
    bool HasCurEvent() const { return false; }
    // Looks the current event up again in the calendar.
    void CheckCurEventParam() {}
    // The caption of the current event; "" when none.
    const char* GetEventInfo() const { return ""; }
    // Open the event's end or start dialog when it is due; true when one
    // opened.
    bool PopEventEndView() { return false; }
    bool PopEventStartView() { return false; }
    // The saved boards of the current event level; empty when it has none.
    std::vector<WordPosData> GetCurEventLevelBoards() const { return {}; }
    // Saves the running event level's progress (isCompleted once it is won).
    void SaveEventProgData(bool isCompleted);

private:
    friend class Orvane::Singleton<EventActivityManager>;
    EventActivityManager() = default;
};

}  // namespace OrvaneGame
