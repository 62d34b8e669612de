/*
 * Restarts a lost event level once its rewarded ad has paid out. RegisterAdRewards ties two ad
 * positions to RestartFrom, which differs between them only in the window it closes and whether
 * that is animated.
 */
#include "events/ui/EventLevelRestart.h"

#include "ads/GameAdsManager.h"
#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "events/EventActivityManager.h"
#include "services/GameLogManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

void EventLevelRestart::RegisterAdRewards() {
    using Brickfold::Scripts::Ads::GameAdsManager;
    GameAdsManager& ads = GameAdsManager::Instance();
    ads.SetPositionReward(GameAdsManager::EVENT_GAME_RESTART_POS,
                          [] { RestartFrom(WindowKeys::EVENT_GAME_LOSE_VIEW, false); });
    ads.SetPositionReward(GameAdsManager::EVENT_RESTART_RV_POS, [] { RestartFrom(WindowKeys::LEVEL_VIEW, true); });
}

void EventLevelRestart::RestartFrom(const char* windowKey, bool animated) {
    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    // The record is reset before the start event goes out, so the level begins from cleared
    // progress. Without a record the level still starts.
    if (auto* record = events.GetEventDataStruct(events.GetCurEventLevelId())) record->Reset(false);
    if (auto* ui = UIManager::Instance())
        if (UIWindowBase* window = ui->GetUI(windowKey)) ui->CloseUIWindow(window, animated);
    // True marks a restart earned by an ad; LevelView passes false for its own starts.
    Brickfold::Scripts::Services::GameLogManager::Instance().SendStartEventLog(true);
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartEventGame{});
}

}  // namespace Orvane::UI
