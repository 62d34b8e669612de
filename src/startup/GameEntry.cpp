#include "startup/GameEntry.h"

#include "ads/GameAdsManager.h"
#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/LogManager.h"
#include "audio/SoundManager.h"
#include "core/CoreGameView.h"
#include "core/GameGuide.h"
#include "core/GameManager.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "events/ui/EventLevelRestart.h"
#include "core/WordManager.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "services/AdjustManager.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "services/RateController.h"
#include "startup/StageLoader.h"
#include "ui/CustomParam.h"
#include "ui/UIManager.h"

namespace Brickfold::Scripts {

void GameEntry::OnEnable() {
    mSceneLoaded = StageLoader::OnSceneLoaded().Subscribe(
        [this](const std::string& sceneName) { MainSceneLoaded(sceneName); });
}

void GameEntry::OnDisable() { mSceneLoaded.Dispose(); }

void GameEntry::LoadGameScene() { StageLoader::LoadScene(MAIN_SCENE); }

void GameEntry::MainSceneLoaded(const std::string& sceneName) {
    if (sceneName != MAIN_SCENE) return;
    Engine::TweenManager::Main().Reserve(TWEEN_CAPACITY + SEQUENCE_CAPACITY);
    InitManagers();
    OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    game.SetGameType(OrvaneGame::GameType::Normal);
    game.SetGameMode(OrvaneGame::GameMode::None);
    OpenGameScreen();
    // Everything the first game needs is loaded by now, so it starts in the
    // frame that opened the screen, once the opening has returned: no frame
    // shows the screen without its game, and one whole-window picture is
    // drawn instead of two.
    Engine::Scheduler::Main().Soon([this] { StartFirstGame(); });
}

void GameEntry::InitManagers() {
    // The sound manager is part of the main scene: it is there, listening
    // for sound notifications, before any manager or window sends one.
    Orvane::SoundManager::Instance();
    // In this order: the ad policy first, the words before the game that
    // draws from them, the saved games before the window manager opens the
    // screen that shows them.
    Ads::GameAdsManager::Instance().Init();
    OrvaneGame::WordManager::Instance().Init();
    OrvaneGame::GameManager::Instance().Init();
    OrvaneGame::SaveManager::Instance().Init();
    Services::RateController::Instance().Init();
    OrvaneGame::EventActivityManager::Instance().Init();
    OrvaneGame::CardMapManager::Instance().Init();
    Orvane::UI::EventLevelRestart::RegisterAdRewards();
    Services::AdjustManager::Instance().Init();
    if (auto* ui = Orvane::UI::UIManager::Instance()) {
        Services::GameLogManager& log = Services::GameLogManager::Instance();
        ui->SetWindowReports([&log](const std::string& key) { log.LogUIOpenEvents(key); },
                             [&log](const std::string& key) { log.LogUICloseEvents(key); });
        ui->Init();
    }
}

void GameEntry::OpenGameScreen() {
    auto* ui = Orvane::UI::UIManager::Instance();
    if (ui == nullptr || ui->OpenUIWindow<Orvane::UI::CoreGameView>() == nullptr)
        Orvane::LogManager::LogError("GameEntry: the game screen CoreGameView could not be opened");
}

void GameEntry::StartFirstGame() {
    Orvane::EventManager::Send(GameEvents::StartGame{});
    if (Proxies::UserProxy* proxy = GetUserProxy(); proxy != nullptr && proxy->GetFirstEnterGame()) {
        proxy->SetFirstEnterGame(false);
        if (auto* ui = Orvane::UI::UIManager::Instance()) ui->OpenUIWindow<Orvane::UI::GameGuide>({}, false);
    }
    Services::NativeManager& native = Services::NativeManager::Instance();
    if (native.AreNotificationsEnabled()) MarkLaunchFromNotification(native.CheckAppLaunchFromNotification());
    // A reminder tapped while the game runs in the background brings it back
    // as a launch from a notification would.
    native.SetOnLaunchFromNotification([] { MarkLaunchFromNotification(true); });
    native.ClearBadgeIconNum();
    mGameStarted = true;
}

void GameEntry::MarkLaunchFromNotification(bool fromNotification) {
    if (auto* param = Orvane::UI::CustomParam::Instance()) param->fromNotificationClickLaunch = fromNotification;
    if (fromNotification) Orvane::LogManager::Log("GameEntry: opened from a reminder");
}

}  // namespace Brickfold::Scripts
