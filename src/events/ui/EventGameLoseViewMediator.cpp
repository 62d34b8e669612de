/*
 * Wires the lose dialog's two buttons: one swaps the game screen for the event map, the other asks
 * for a rewarded ad whose reward, set in EventLevelRestart, restarts the level.
 */
#include "events/ui/EventGameLoseViewMediator.h"

#include "ads/GameAdsManager.h"
#include "core/CoreGameView.h"
#include "events/ui/EventGameLoseView.h"
#include "services/GameLogManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

EventGameLoseViewMediator::EventGameLoseViewMediator(EventGameLoseView* view) : WindowMediator(NAME, view) {}

void EventGameLoseViewMediator::ConnectView(EventGameLoseView& view) {
    OnTap(view.nextWordBtn, [this] {
        UIManager* ui = UIManager::Instance();
        if (ui == nullptr) return;
        // The game screen closes only once the map has opened; the dialog itself closes either
        // way.
        if (UIWindowBase* map = ui->OpenUIWindow(WindowKeys::LEVEL_VIEW)) {
            map->Refresh();
            ui->CloseUIWindow<CoreGameView>();
        }
        ui->CloseUIWindow(GetView());
    });
    OnTap(view.reviveBtn, [] {
        using Brickfold::Scripts::Ads::GameAdsManager;
        Brickfold::Scripts::Services::GameLogManager::Instance().SendUserClickLog("ClickRestart_Event");
        GameAdsManager::Instance().ShowRvAds(GameAdsManager::EVENT_GAME_RESTART_POS);
    });
}

}  // namespace Orvane::UI
