#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class EventStartView;

// Start opens and refreshes the event map, then closes the dialog; close
// only closes it.
class EventStartViewMediator : public WindowMediator<EventStartView> {
public:
    static constexpr const char* NAME = "EventStartViewMediator";
    explicit EventStartViewMediator(EventStartView* view);

protected:
    void ConnectView(EventStartView& view) override;
};

}  // namespace Orvane::UI
