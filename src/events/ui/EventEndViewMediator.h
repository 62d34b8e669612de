#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class EventEndView;

// OK notes the end as seen in the player record and closes the dialog.
class EventEndViewMediator : public WindowMediator<EventEndView> {
public:
    static constexpr const char* NAME = "EventEndViewMediator";
    explicit EventEndViewMediator(EventEndView* view);

protected:
    void ConnectView(EventEndView& view) override;
};

}  // namespace Orvane::UI
