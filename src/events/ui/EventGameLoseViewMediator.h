#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class EventGameLoseView;

// Back to the map, or restart the level through a rewarded ad.
class EventGameLoseViewMediator : public WindowMediator<EventGameLoseView> {
public:
    static constexpr const char* NAME = "EventGameLoseViewMediator";
    explicit EventGameLoseViewMediator(EventGameLoseView* view);

protected:
    void ConnectView(EventGameLoseView& view) override;
};

}  // namespace Orvane::UI
