/*
 * Adds the lost-game parts to the shared result window: the failure log and sound, the hint's
 * colour and a mark on each board left unsolved. Opening and reskinning both run the base class
 * step first and then their own additions.
 */
#include "core/GameLoseView.h"

#include <string>

#include "app/GameTypes.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/GameLoseViewMediator.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/GameLogManager.h"

namespace Orvane::UI {

GameLoseView::GameLoseView() {
    OfferAside();
    BindElement(reviveBtn, "uiRoot/reviveBtn");
    BindElement(hint, "uiRoot/hint");
    // The board's name goes into the path twice: a name N gives "uiRoot/NImage/NMark". Mark i is
    // later paired with BOARD_ORDER[i], so both arrays must list the boards in the same order.
    for (size_t i = 0; i < unsolvedMarks.size(); ++i)
        BindElement(unsolvedMarks[i], std::string("uiRoot/") + BOARD_NAMES[i] + "Image/" + BOARD_NAMES[i] + "Mark");
}

void GameLoseView::OnOpen() {
    GameResultViewBase::OnOpen();
    Brickfold::Scripts::Services::GameLogManager::Instance().SendFailedLog();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                     std::string(Brickfold::BrickfoldConst::Res::SND_GAME_LOSE));
    ShowBoardResults();
    ShowUnsolvedMarks();
}

void GameLoseView::SkinUpdate() {
    GameResultViewBase::SkinUpdate();
    ThemePaint::Color(hint, ColorRole::ResultHint);
}

void GameLoseView::ShowUnsolvedMarks() {
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    for (size_t i = 0; i < unsolvedMarks.size() && i < OrvaneGame::BOARD_ORDER.size(); ++i) {
        if (unsolvedMarks[i] == nullptr) continue;
        const bool solved = game.GetWordResult(OrvaneGame::BOARD_ORDER[i]) == OrvaneGame::GameManager::RESULT_SOLVED;
        // Set in both directions, so a mark shown for an earlier loss is hidden again once that
        // board is solved.
        unsolvedMarks[i]->SetActive(!solved);
    }
}

}  // namespace Orvane::UI
