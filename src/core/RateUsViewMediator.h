#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class RateUsView;

// The rating dialog's buttons: close and thumbs-down close it; thumbs-up
// starts the store's review flow (when the rating is still due) and closes
// it.
class RateUsViewMediator : public WindowMediator<RateUsView> {
public:
    static constexpr const char* NAME = "RateUsViewMediator";

    explicit RateUsViewMediator(RateUsView* view);

    void OnCloseClick();
    void OnUpVoteClick();

protected:
    void ConnectView(RateUsView& view) override;
};

}  // namespace Orvane::UI
