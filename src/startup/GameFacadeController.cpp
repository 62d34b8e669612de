/*
 * Binds the start-up commands to the game facade and turns the application's quit, pause and
 * resume events into save, reminder and advert housekeeping. Launch runs InitializeController
 * first, so the commands exist by the time the start-up notification is sent. The event
 * subscriptions sit in one function-local static shared by the whole process, and ResetForTests
 * empties it so that a later InitializeController can subscribe afresh.
 */
#include "startup/GameFacadeController.h"

#include <memory>

#include "ads/AdsManager.h"
#include "ads/GameAdsManager.h"
#include "app/GameFacade.h"
#include "app/MonoSingletonBase.h"
#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/SubscriptionBag.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "app/LogManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/NativeManager.h"
#include "startup/InitProxyCommand.h"
#include "startup/LoadingPage.h"
#include "startup/LoadingPageMediator.h"
#include "startup/StartupCommand.h"

namespace Brickfold::Scripts {
namespace {

using OrvaneGame::GameManager;
using OrvaneGame::GameState;
using OrvaneGame::GameType;
using Services::NativeManager;

// The flag is kept apart from the subscriptions because the quit handler disposes its own, which
// must not make InitializeController subscribe again.
struct Lifecycle {
    Engine::Subscription quit;
    Engine::Subscription pause;
    Engine::Subscription resume;
    bool subscribed = false;
};

Lifecycle& GetLifecycle() {
    static Lifecycle lifecycle;
    return lifecycle;
}

bool IsFinished(GameState state) { return state == GameState::Win || state == GameState::Lose; }

// The proxy is null until the proxies are registered, so a quit or pause during early start-up
// saves nothing here.
void SaveRevenueRecord() {
    if (Proxies::UserProxy* proxy = GetUserProxy()) proxy->SaveTaichiData();
}

}  // namespace

void GameFacadeController::InitializeController() {
    GameFacade& facade = GameFacade::Instance();
    // Each command is tested by itself, so a repeated call adds only what the facade lacks.
    if (!facade.HasCommand(StartupCommand::NAME)) facade.RegisterCommand<StartupCommand>(StartupCommand::NAME);
    if (!facade.HasCommand(InitProxyCommand::NAME)) facade.RegisterCommand<InitProxyCommand>(InitProxyCommand::NAME);

    // In this order: the app-events service, then the one that takes every
    // event.
    Orvane::LogManager::SetLogSDKStarter([] {
        Services::FacebookManager::Instance().Init();
        Services::FirebaseManager::Instance().Init();
    });

    Lifecycle& lifecycle = GetLifecycle();
    // The return comes after the commands: a second call may still rebind those, but a second
    // subscription would run each handler twice per event.
    if (lifecycle.subscribed) return;
    lifecycle.subscribed = true;
    Engine::Application& application = Engine::Application::Main();
    lifecycle.quit = application.OnQuit().Subscribe([](const Engine::Unit&) {
        // Once: the handler ends its own subscription.
        GetLifecycle().quit.Dispose();
        OnApplicationQuit();
    });
    lifecycle.pause = application.OnPause().Subscribe([](const Engine::Unit&) { OnApplicationPause(); });
    lifecycle.resume = application.OnResume().Subscribe([](const Engine::Unit&) { OnApplicationResume(); });
}

void GameFacadeController::Launch(LoadingPage& loadingPage) {
    InitializeController();
    GameFacade& facade = GameFacade::Instance();
    // The mediator goes in before the notification, so it hears progress and completion from the
    // very start.
    facade.RegisterMediator(std::make_shared<LoadingPageMediator>(&loadingPage));
    facade.SendNotification(StartupCommand::NAME);
}

void GameFacadeController::OnApplicationQuit() {
    GameManager& game = GameManager::Instance();
    if (game.GetGameType() == GameType::Normal && IsFinished(game.GetGameState()))
        OrvaneGame::SaveManager::Instance().ClearSave();
    SaveRevenueRecord();
    // This comes last because the steps above still use the managers and the player record.
    Orvane::MonoSingletonBase::ApplicationQuit();
}

void GameFacadeController::OnApplicationPause() {
    const Proxies::UserProxy* proxy = GetUserProxy();
    NativeManager& native = NativeManager::Instance();
    if (proxy != nullptr && proxy->GetPopNoti() && native.AreNotificationsEnabled()) native.AddLocalNoti();
    GameManager& game = GameManager::Instance();
    if (game.GetGameType() == GameType::Normal) {
        // The daily test comes first, so a finished daily game gets only the date check and is not
        // cleared by the branch below.
        if (game.GetGameMode() == OrvaneGame::GameMode::Daily)
            OrvaneGame::SaveManager::Instance().CheckNeedRefreshDailyGameData();
        else if (IsFinished(game.GetGameState()))
            OrvaneGame::SaveManager::Instance().ClearSave();
    }
    SaveRevenueRecord();
}

void GameFacadeController::OnApplicationResume() {
    Ads::GameAdsManager::Instance().SetIsRvPlayed(false);
    Ads::AdsManager::Instance().ResetShowAdPausedGame();
    NativeManager& native = NativeManager::Instance();
    native.SetIsSharing(false);
    native.RemoveLocalNoti();
}

void GameFacadeController::ResetForTests() {
    Lifecycle& lifecycle = GetLifecycle();
    lifecycle.quit.Dispose();
    lifecycle.pause.Dispose();
    lifecycle.resume.Dispose();
    // Without this the next InitializeController would return early and leave the events
    // unhandled.
    lifecycle.subscribed = false;
}

}  // namespace Brickfold::Scripts
