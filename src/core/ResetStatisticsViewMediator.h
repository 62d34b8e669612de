#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class ResetStatisticsView;

// The reset confirmation: Cancel closes it; Reset sends "reset.statistics"
// and closes it.
class ResetStatisticsViewMediator : public WindowMediator<ResetStatisticsView> {
public:
    static constexpr const char* NAME = "ResetStatisticsViewMediator";

    explicit ResetStatisticsViewMediator(ResetStatisticsView* view);

protected:
    void ConnectView(ResetStatisticsView& view) override;
};

}  // namespace Orvane::UI
