/*
 * Declares the mediator that ties the awards window's close button to the window manager, set up
 * in ConnectView.
 */
#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class AwardsView;

// Close closes the awards window.
class AwardsViewMediator : public WindowMediator<AwardsView> {
public:
    static constexpr const char* NAME = "AwardsViewMediator";
    explicit AwardsViewMediator(AwardsView* view);

protected:
    void ConnectView(AwardsView& view) override;
};

}  // namespace Orvane::UI
