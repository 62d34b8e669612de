#include "core/GameWinViewMediator.h"

#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "content/OrvaneAPIExtension.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

using Brickfold::Scripts::NotiName;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;

GameWinViewMediator::GameWinViewMediator(GameWinView* view) : Mediator(NAME, view) {}

GameWinView* GameWinViewMediator::GetView() const { return GetViewComponentAs<GameWinView>(); }

void GameWinViewMediator::OnRegister() {
    GameWinView* view = GetView();
    if (view == nullptr) return;
    mSubscriptions += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(view->share).Subscribe(
        [this](const Engine::Unit&) { OnShareClick(); });
    mSubscriptions += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(view->nextWordBtn).Subscribe(
        [this](const Engine::Unit&) { OnNextWordClick(); });
}

void GameWinViewMediator::OnRemove() { mSubscriptions.Dispose(); }

void GameWinViewMediator::OnShareClick() {
    LogManager::Log("ShareComponent is not built yet: the result is not shared");
}

void GameWinViewMediator::OnNextWordClick() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), false);
    GameManager& game = GameManager::Instance();
    if (game.GetGameMode() == GameMode::Daily) {
        game.ChangeGameMode(GameMode::Practice);
        SendNotification(NotiName::UPDATE_MODE_BTN);
        return;
    }
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartNewGame{});
    game.RefreshKeyboard();
    SendNotification(NotiName::REFRESH_GAME_UI_WHEN_RESTART);
}

}  // namespace Orvane::UI
