/*
 * Turns the result window's taps into sharing, the next game, or moving the card aside. Going on
 * closes the window first and then either leaves daily mode for practice or starts another game in
 * the current mode, telling the rest of the game through notifications.
 */
#include "core/GameWinViewMediator.h"

#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "core/ShareComponent.h"
#include "player/SaveManager.h"
#include "services/GameLogManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

using Brickfold::Scripts::NotiName;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;

GameWinViewMediator::GameWinViewMediator(GameWinView* view) : WindowMediator(NAME, view) {}

void GameWinViewMediator::ConnectView(GameWinView& view) {
    OnTap(view.share, [this] { OnShareClick(); });
    OnTap(view.nextWordBtn, [this] { OnNextWordClick(); });
    // The card aside and back (the window base says when).
    OnTap(view.asideBtn, [this] { SetAside(true); });
    // The mask toggles, while the two buttons around it each set one fixed state; a second tap on
    // the mask brings the card back.
    OnTap(view.maskButton, [this] {
        if (const GameWinView* window = GetView()) SetAside(!window->IsAside());
    });
    OnTap(view.showResultBtn, [this] { SetAside(false); });
}

void GameWinViewMediator::OnShareClick() {
    ShareComponent* card = ShareComponent::Current();
    // With no share card nothing is shared and no click is logged.
    if (card == nullptr) return;
    // Switched on before either share call below, which both work with this card.
    card->SetShareCameraActive(true);
    auto& log = Brickfold::Scripts::Services::GameLogManager::Instance();
    if (GameManager::Instance().GetGameMode() == GameMode::Daily) {
        card->ShareWinDC(OrvaneGame::SaveManager::Instance().GetDCPuzzleTimeStamp());
        log.SendUserClickLog("ClickShare_GameWin_DC");
    } else {
        card->ShareWin();
        log.SendUserClickLog("ClickShare_GameWin");
    }
}

void GameWinViewMediator::OnNextWordClick() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), false);
    GameManager& game = GameManager::Instance();
    if (game.GetGameMode() == GameMode::Daily) {
        // This branch sends no StartNewGame itself; it leaves the practice game to the mode change
        // and then has the mode button updated.
        game.ChangeGameMode(GameMode::Practice);
        SendNotification(NotiName::UPDATE_MODE_BTN);
        return;
    }
    // The new game is started before the keyboard and the game UI are refreshed, so that both
    // refreshes follow the new state and not the finished one.
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartNewGame{});
    game.RefreshKeyboard();
    SendNotification(NotiName::REFRESH_GAME_UI_WHEN_RESTART);
}

void GameWinViewMediator::SetAside(bool aside) {
    if (GameWinView* window = GetView()) window->SetAside(aside);
}

}  // namespace Orvane::UI
