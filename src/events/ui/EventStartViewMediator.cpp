/*
 * Connects the start dialog's close and start buttons. Start opens the event map in place of the
 * game screen and then closes the dialog.
 */
#include "events/ui/EventStartViewMediator.h"

#include "events/ui/EventStartView.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

EventStartViewMediator::EventStartViewMediator(EventStartView* view) : WindowMediator(NAME, view) {}

void EventStartViewMediator::ConnectView(EventStartView& view) {
    OnTap(view.close, [this] {
        if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(GetView());
    });
    OnTap(view.startBtn, [this] {
        UIManager* ui = UIManager::Instance();
        if (ui == nullptr) return;
        // The game screen is closed only after the map exists, and only if it is open; the dialog
        // closes even when the map could not be opened.
        if (UIWindowBase* map = ui->OpenUIWindow(WindowKeys::LEVEL_VIEW)) {
            map->Refresh();
            // The map replaces the game screen, as from the event entry.
            if (UIWindowBase* game = ui->GetUI("Orvane.UI.CoreGameView")) ui->CloseUIWindow(game);
        }
        ui->CloseUIWindow(GetView());
    });
}

}  // namespace Orvane::UI
