#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class ExitView;

// The quit question's buttons: Cancel closes it, OK quits the game.
class ExitViewMediator : public WindowMediator<ExitView> {
public:
    static constexpr const char* NAME = "ExitViewMediator";

    explicit ExitViewMediator(ExitView* view);

    void OnCancelClick();
    // The application quits as it does when its window closes: the quit
    // handlers run (a finished game's save is cleared, a running game's
    // stays) and the run ends.
    void OnOkClick();

protected:
    void ConnectView(ExitView& view) override;
};

}  // namespace Orvane::UI
