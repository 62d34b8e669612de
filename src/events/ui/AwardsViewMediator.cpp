/*
 * Joins the awards window's close button to UIManager; a tap does nothing while there is no
 * manager instance.
 */
#include "events/ui/AwardsViewMediator.h"

#include "events/ui/AwardsView.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

AwardsViewMediator::AwardsViewMediator(AwardsView* view) : WindowMediator(NAME, view) {}

void AwardsViewMediator::ConnectView(AwardsView& view) {
    OnTap(view.close, [this] {
        if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(GetView());
    });
}

}  // namespace Orvane::UI
