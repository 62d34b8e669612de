#include "events/ui/EventGameLoseView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

#include <string>

#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "events/EventActivityManager.h"

namespace Orvane::UI {

EventGameLoseView::EventGameLoseView() : GameResultViewBase("uiRoot/backLevelBtn") {
    BindElement(reviveBtn, "uiRoot/reviveBtn");
}

void EventGameLoseView::OnOpen() {
    GameResultViewBase::OnOpen();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND, std::string(Brickfold::BrickfoldConst::Res::SND_GAME_LOSE));
    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    if (auto* record = events.GetEventDataStruct(events.GetCurEventLevelId())) {
        record->Reset(false);
        record->SetWatchRv();
    }
    ShowBoardResults();
}

}  // namespace Orvane::UI
