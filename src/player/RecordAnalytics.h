#pragma once

namespace Brickfold::Scripts::Proxies {

// What the player record reports to analytics as some of its fields are
// stored, without the player data depending on the analytics code: the
// analytics manager implements it and installs itself with
// UserProxy::SetRecordAnalytics.
class RecordAnalytics {
public:
    virtual ~RecordAnalytics() = default;

    // The all-modes win count has its new value, not yet saved.
    virtual void SendWinGameInEveryModeLog() = 0;
    // The new-game count has its new value, not yet saved.
    virtual void SendNewGameLog() = 0;
    // The sound or music switch has been saved with isOpen.
    virtual void LogSoundState(bool isOpen) = 0;
    virtual void LogMusicState(bool isOpen) = 0;
};

}  // namespace Brickfold::Scripts::Proxies
