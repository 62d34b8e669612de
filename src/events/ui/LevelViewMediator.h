#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class LevelView;

// The event map's buttons (close, play, help, the page arrows) and the
// notifications of its cards: a completed card, the progress of the card
// shown, a newly selected cell, continue and restart of the current level.
class LevelViewMediator : public WindowMediator<LevelView> {
public:
    static constexpr const char* NAME = "LevelViewMediator";

    explicit LevelViewMediator(LevelView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

protected:
    void ConnectView(LevelView& view) override;
};

}  // namespace Orvane::UI
