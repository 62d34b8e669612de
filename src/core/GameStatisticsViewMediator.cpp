/*
 * Answers the statistics window's taps and clears its numbers on request. The reset button only
 * opens ResetStatisticsView; the clearing happens when a RESET_STATISTICS notification reaches
 * HandleNotification, which also has the panel filled again. Sharing and resetting both read the
 * game mode from GameManager at the moment of the tap or the notification, and treat every mode
 * but Daily as practice.
 */
#include "core/GameStatisticsViewMediator.h"

#include "app/GameTypes.h"
#include "app/NotiName.h"
#include "core/GameManager.h"
#include "core/GameStatisticsView.h"
#include "core/ResetStatisticsView.h"
#include "core/ShareComponent.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

using Brickfold::Scripts::NotiName;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;

GameStatisticsViewMediator::GameStatisticsViewMediator(GameStatisticsView* view) : WindowMediator(NAME, view) {}

void GameStatisticsViewMediator::ConnectView(GameStatisticsView& view) {
    OnTap(view.closeBtn, [this] {
        if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), false);
    });
    OnTap(view.resetBtn, [] {
        if (UIManager* manager = UIManager::Instance()) manager->OpenUIWindow<ResetStatisticsView>();
    });
    OnTap(view.share, [this] { OnShareClick(); });
}

std::vector<std::string> GameStatisticsViewMediator::ListNotificationInterests() const {
    return {NotiName::RESET_STATISTICS};
}

void GameStatisticsViewMediator::HandleNotification(const Notification& notification) {
    if (notification.GetName() == NotiName::RESET_STATISTICS) ResetStatistics();
}

void GameStatisticsViewMediator::OnShareClick() {
    auto& log = Brickfold::Scripts::Services::GameLogManager::Instance();
    if (GameManager::Instance().GetGameMode() == GameMode::Daily) {
        if (ShareComponent* card = ShareComponent::Current())
            card->ShareWinDC(OrvaneGame::SaveManager::Instance().GetDCPuzzleTimeStamp());
        // Logged even when there is no current ShareComponent and so nothing was shared.
        log.SendUserClickLog("ClickShare_Statistics_DC");
        return;
    }
    log.SendUserClickLog("ClickShare_Statistics");
    const auto* proxy = Brickfold::Scripts::GetUserProxy();
    // Without a player proxy there are no numbers to put in the text; the click has been logged by
    // then.
    if (proxy == nullptr) return;
    const std::string text = ShareComponent::StatisticsText(
        proxy->GetTotalPlayedRound(), GameStatisticsView::WinRate(proxy->GetWinRound(), proxy->GetTotalPlayedRound()),
        proxy->GetMaxStreak());
    // The callback captures nothing of this mediator and looks the UIManager up when the result
    // arrives, so it does not depend on the window still being open. An empty message shows
    // nothing.
    Brickfold::Scripts::Services::NativeManager::Instance().StatisticShare(
        text, [](const Brickfold::Scripts::Services::ShareService::Result& result) {
            if (UIManager* manager = UIManager::Instance(); manager != nullptr && !result.message.empty())
                manager->PushMessage(result.message);
        });
}

void GameStatisticsViewMediator::ResetStatistics() {
    auto* proxy = Brickfold::Scripts::GetUserProxy();
    if (proxy == nullptr) return;
    const bool daily = GameManager::Instance().GetGameMode() == GameMode::Daily;
    proxy->ResetStatistics(daily ? GameMode::Daily : GameMode::Practice);
    // Filled only after the proxy's reset, so that the panel reads the cleared numbers.
    if (GameStatisticsView* view = GetView()) view->FillPanel();
}

}  // namespace Orvane::UI
