/*
 * Routes the rating dialog's three buttons to two handlers. Close and thumbs-down share
 * OnCloseClick, and OnUpVoteClick ends in it too, so every button closes the dialog the same way.
 */
#include "core/RateUsViewMediator.h"

#include "core/RateUsView.h"
#include "services/RateController.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

RateUsViewMediator::RateUsViewMediator(RateUsView* view) : WindowMediator(NAME, view) {}

void RateUsViewMediator::ConnectView(RateUsView& view) {
    OnTap(view.closeBtn, [this] { OnCloseClick(); });
    OnTap(view.downVoteBtn, [this] { OnCloseClick(); });
    OnTap(view.upVoteBtn, [this] { OnUpVoteClick(); });
}

void RateUsViewMediator::OnCloseClick() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), true);
}

void RateUsViewMediator::OnUpVoteClick() {
    // The review request goes to the rating controller before the dialog is closed.
    Brickfold::Scripts::Services::RateController::Instance().PreparePlayerReivewInfo();
    OnCloseClick();
}

}  // namespace Orvane::UI
