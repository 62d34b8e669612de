/*
 * On a tap of OK, marks the event's end as seen before closing the dialog, because closing leads
 * on to the next event's start dialog.
 */
#include "events/ui/EventEndViewMediator.h"

#include "events/ui/EventEndView.h"
#include "player/UserProxy.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

EventEndViewMediator::EventEndViewMediator(EventEndView* view) : WindowMediator(NAME, view) {}

void EventEndViewMediator::ConnectView(EventEndView& view) {
    OnTap(view.okBtn, [this] {
        if (auto* player = Brickfold::Scripts::GetUserProxy()) player->SetIsViewEventEnd(true);
        if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(GetView());
    });
}

}  // namespace Orvane::UI
