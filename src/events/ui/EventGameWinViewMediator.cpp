/*
 * Handles the two buttons of the event win screen. Share logs the tap and passes the event's
 * caption to the native side. Continue closes the game screen, chooses the next one by whether the
 * event still runs, then closes the dialog and resets the game.
 */
#include "events/ui/EventGameWinViewMediator.h"

#include <string>

#include "app/TimeTool.h"
#include "core/CoreGameView.h"
#include "core/GameManager.h"
#include "events/EventActivityManager.h"
#include "events/ui/EventGameWinView.h"
#include "events/ui/LevelView.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

EventGameWinViewMediator::EventGameWinViewMediator(EventGameWinView* view) : WindowMediator(NAME, view) {}

void EventGameWinViewMediator::ConnectView(EventGameWinView& view) {
    OnTap(view.nextWordBtn, [this] { OnContinue(); });
    OnTap(view.shareBtn, [] {
        Brickfold::Scripts::Services::GameLogManager::Instance().SendUserClickLog("ClickShare_GameWin_Event");
        Brickfold::Scripts::Services::NativeManager::Instance().WinEventShare(
            "", OrvaneGame::EventActivityManager::Instance().GetEventInfo(), nullptr);
    });
}

void EventGameWinViewMediator::OnContinue() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    ui->CloseUIWindow<CoreGameView>();
    const OrvaneGame::EventParam* event = OrvaneGame::EventActivityManager::Instance().GetCurEventParam();
    // A missing event counts as an ended one: both lead to the normal game, since there is no map
    // to go back to.
    if (event == nullptr || Orvane::TimeTool::IsOutEventEnd(event->endTimestamp)) {
        if (UIWindowBase* game = ui->OpenUIWindow<CoreGameView>()) game->Refresh();
    } else if (UIWindowBase* map = ui->OpenUIWindow(WindowKeys::LEVEL_VIEW)) {
        // LevelView compares this argument as a std::string, so a bare character pointer would not
        // be recognised and the unlock animation would be skipped.
        map->Refresh({std::string(LevelView::FROM_WIN)});
    }
    ui->CloseUIWindow(GetView());
    OrvaneGame::GameManager::Instance().Reset();
}

}  // namespace Orvane::UI
