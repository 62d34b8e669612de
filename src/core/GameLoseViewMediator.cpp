#include "core/GameLoseViewMediator.h"

#include "app/LogManager.h"
#include "core/GameLoseView.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "player/SaveManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

GameLoseViewMediator::GameLoseViewMediator(GameLoseView* view) : WindowMediator(NAME, view) {}

void GameLoseViewMediator::ConnectView(GameLoseView& view) {
    OnTap(view.reviveBtn, [this] { OnReviveClick(); });
    OnTap(view.nextWordBtn, [this] { OnGiveUpClick(); });
}

void GameLoseViewMediator::OnReviveClick() {
    // The revive itself (GameManager::GameRevive) is the reward of a watched
    // ad; without the ads the window simply stays open.
    LogManager::Log("GameAdsManager is not built yet: no rewarded ad for the revive");
}

void GameLoseViewMediator::OnGiveUpClick() {
    OrvaneGame::GameManager::Instance().GameLoseStatisticsSave();
    OrvaneGame::SaveManager::Instance().ClearSave();
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    manager->OpenUIWindow<GameWinView>();
    manager->CloseUIWindow(GetView(), false);
}

}  // namespace Orvane::UI
