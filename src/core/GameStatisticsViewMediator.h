#pragma once

#include <string>
#include <vector>

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class GameStatisticsView;

// The statistics window's buttons and its reset: close, ask to reset,
// share; "reset.statistics" clears the current mode's statistics.
class GameStatisticsViewMediator : public WindowMediator<GameStatisticsView> {
public:
    static constexpr const char* NAME = "GameStatisticsViewMediator";

    explicit GameStatisticsViewMediator(GameStatisticsView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

    // Daily: shares the daily game on the boards; practice: the statistics
    // text.
    void OnShareClick();
    // The current mode's statistics back to nothing, then the panel again.
    void ResetStatistics();

protected:
    void ConnectView(GameStatisticsView& view) override;
};

}  // namespace Orvane::UI
