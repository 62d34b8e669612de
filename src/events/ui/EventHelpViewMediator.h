#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class EventHelpView;

// The one button pages on and closes on the last page.
class EventHelpViewMediator : public WindowMediator<EventHelpView> {
public:
    static constexpr const char* NAME = "EventHelpViewMediator";
    explicit EventHelpViewMediator(EventHelpView* view);

protected:
    void ConnectView(EventHelpView& view) override;
};

}  // namespace Orvane::UI
