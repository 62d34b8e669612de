#include "core/GameLoseViewMediator.h"

#include "ads/GameAdsManager.h"
#include "core/GameLoseView.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "player/SaveManager.h"
#include "services/GameLogManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

GameLoseViewMediator::GameLoseViewMediator(GameLoseView* view) : WindowMediator(NAME, view) {}

void GameLoseViewMediator::ConnectView(GameLoseView& view) {
    OnTap(view.reviveBtn, [this] { OnReviveClick(); });
    OnTap(view.nextWordBtn, [this] { OnGiveUpClick(); });
    // The card aside and back (the window base says when).
    OnTap(view.asideBtn, [this] { SetAside(true); });
    OnTap(view.maskButton, [this] {
        if (const GameLoseView* window = GetView()) SetAside(!window->IsAside());
    });
    OnTap(view.showResultBtn, [this] { SetAside(false); });
}

void GameLoseViewMediator::OnReviveClick() {
    // The revive itself (GameManager::GameRevive) is the reward of the
    // watched ad; with no ad ready the player sees a tip and the window
    // stays open.
    using Brickfold::Scripts::Ads::GameAdsManager;
    Brickfold::Scripts::Services::GameLogManager::Instance().SendUserClickLog("ClickRevive");
    GameAdsManager::Instance().ShowRvAds(GameAdsManager::GAME_REVIVE_POS);
}

void GameLoseViewMediator::OnGiveUpClick() {
    OrvaneGame::GameManager::Instance().GameLoseStatisticsSave();
    OrvaneGame::SaveManager::Instance().ClearSave();
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    manager->OpenUIWindow<GameWinView>();
    manager->CloseUIWindow(GetView(), false);
}

void GameLoseViewMediator::SetAside(bool aside) {
    if (GameLoseView* window = GetView()) window->SetAside(aside);
}

}  // namespace Orvane::UI
