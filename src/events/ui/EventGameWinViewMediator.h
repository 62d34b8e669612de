#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class EventGameWinView;

// Continue: back to the map refreshed "fromWin" (the normal game once the
// event has ended); share: the event win with its caption.
class EventGameWinViewMediator : public WindowMediator<EventGameWinView> {
public:
    static constexpr const char* NAME = "EventGameWinViewMediator";
    explicit EventGameWinViewMediator(EventGameWinView* view);

protected:
    void ConnectView(EventGameWinView& view) override;
    void OnContinue();
};

}  // namespace Orvane::UI
