#include "core/GameWorld.h"

#include "ads/AdsAnalytics.h"
#include "ads/AdsManager.h"
#include "ads/GameAdsManager.h"
#include "core/GameManager.h"
#include "core/SaveTroubleNotice.h"
#include "engine/Scene.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "player/PlayerWorld.h"
#include "services/AdjustManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"

namespace OrvaneGame {

GameWorld::~GameWorld() {
    Engine::Scene::Current().Clear();
    ResetState();
}

void GameWorld::ResetState() {
    // The player's and the analytics' resets forget their running-game
    // sources; the game's own reset registers itself as that source again,
    // so it comes last.
    PlayerWorld::ResetState();
    EventActivityManager::Instance().ResetForTests();
    CardMapManager::Instance().ResetForTests();
    namespace Services = Brickfold::Scripts::Services;
    Services::FirebaseManager::Instance().ResetForTests();
    Services::AdjustManager::Instance().ResetForTests();
    Services::FacebookManager::Instance().ResetForTests();
    Services::GameLogManager::Instance().ResetForTests();
    SaveTroubleNotice::Instance().ResetForTests();
    GameManager::Instance().ResetForTests();
    // The reminder service reads its schedule from the data folder of the
    // next world, and nothing of this one hears its taps.
    Services::NativeManager& native = Services::NativeManager::Instance();
    native.SetNotificationService(nullptr);
    native.SetOnLaunchFromNotification({});
    Brickfold::Scripts::Ads::AdsManager::Instance().ResetForTests();
    Brickfold::Scripts::Ads::GameAdsManager::Instance().ResetForTests();
    Brickfold::Scripts::Ads::AdsAnalytics::Install(nullptr);
}

}  // namespace OrvaneGame
