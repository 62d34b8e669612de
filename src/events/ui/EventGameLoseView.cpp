/*
 * Shows the result of a lost event level on top of GameResultViewBase. OnOpen plays the sound,
 * logs the failure, updates the level's saved record and then marks the boards left unsolved.
 */
#include "events/ui/EventGameLoseView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

#include <string>

#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "core/ThemeRoles.h"
#include "events/EventActivityManager.h"
#include "services/GameLogManager.h"

namespace Orvane::UI {

EventGameLoseView::EventGameLoseView() : GameResultViewBase("uiRoot/backLevelBtn") {
    BindElement(reviveBtn, "uiRoot/reviveBtn");
    BindElement(hint, "uiRoot/hint");
    // Mark i belongs to the board named BOARD_NAMES[i], while OnOpen reads its result through
    // BOARD_ORDER[i], so both tables must keep the same order.
    for (size_t i = 0; i < 4; ++i)
        BindElement(unsolvedMarks[i], std::string("uiRoot/") + BOARD_NAMES[i] + "Image/" + BOARD_NAMES[i] + "Mark");
}

void EventGameLoseView::SkinUpdate() {
    GameResultViewBase::SkinUpdate();
    ThemePaint::Color(hint, ColorRole::ResultHint);
}

void EventGameLoseView::OnOpen() {
    GameResultViewBase::OnOpen();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND, std::string(Brickfold::BrickfoldConst::Res::SND_GAME_LOSE));
    Brickfold::Scripts::Services::GameLogManager::Instance().SendEventFailedLog();
    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    // A level without a record skips both steps. SetWatchRv follows Reset so that nothing Reset
    // clears can undo it.
    if (auto* record = events.GetEventDataStruct(events.GetCurEventLevelId())) {
        record->Reset(false);
        record->SetWatchRv();
    }
    ShowBoardResults();
    // The marks read the results from GameManager, not from the event record reset above.
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    for (size_t i = 0; i < 4; ++i)
        if (unsolvedMarks[i] != nullptr)
            unsolvedMarks[i]->SetActive(game.GetWordResult(OrvaneGame::BOARD_ORDER[i]) !=
                                        OrvaneGame::GameManager::RESULT_SOLVED);
}

}  // namespace Orvane::UI
