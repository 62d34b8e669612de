/*
 * Wires the two buttons of the reset question. The statistics are not touched here: Reset only
 * sends a notification, and whoever listens for it does the work.
 */
#include "core/ResetStatisticsViewMediator.h"

#include "app/NotiName.h"
#include "core/ResetStatisticsView.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

ResetStatisticsViewMediator::ResetStatisticsViewMediator(ResetStatisticsView* view) : WindowMediator(NAME, view) {}

void ResetStatisticsViewMediator::ConnectView(ResetStatisticsView& view) {
    OnTap(view.cancel, [this] {
        if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView());
    });
    OnTap(view.reset, [this] {
        // Sent before the window closes, and sent even when there is no UI manager to close it.
        SendNotification(Brickfold::Scripts::NotiName::RESET_STATISTICS);
        if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView());
    });
}

}  // namespace Orvane::UI
