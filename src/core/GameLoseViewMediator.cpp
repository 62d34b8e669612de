#include "core/GameLoseViewMediator.h"

#include "app/LogManager.h"
#include "content/OrvaneAPIExtension.h"
#include "core/GameLoseView.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "player/SaveManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

GameLoseViewMediator::GameLoseViewMediator(GameLoseView* view) : Mediator(NAME, view) {}

GameLoseView* GameLoseViewMediator::GetView() const { return GetViewComponentAs<GameLoseView>(); }

void GameLoseViewMediator::OnRegister() {
    GameLoseView* view = GetView();
    if (view == nullptr) return;
    mSubscriptions += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(view->reviveBtn).Subscribe(
        [this](const Engine::Unit&) { OnReviveClick(); });
    mSubscriptions += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(view->nextWordBtn).Subscribe(
        [this](const Engine::Unit&) { OnGiveUpClick(); });
}

void GameLoseViewMediator::OnRemove() { mSubscriptions.Dispose(); }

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
