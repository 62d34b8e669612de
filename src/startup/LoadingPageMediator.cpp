/*
 * Turns start-up notifications into calls on the loading page and the game entry. Progress reports
 * are added up and passed to the page, which answers a full bar with the completion notification
 * that comes back here and starts the main scene.
 */
#include "startup/LoadingPageMediator.h"

#include "app/LogManager.h"
#include "app/NotiName.h"
#include "engine/GameObject.h"
#include "services/GameLogManager.h"
#include "startup/GameEntry.h"
#include "startup/LoadingPage.h"

namespace Brickfold::Scripts {

LoadingPageMediator::LoadingPageMediator(LoadingPage* page) : Mediator(NAME, page) {
    // With no page or no object the token stays empty, which counts as expired, so Page() answers
    // null.
    if (page != nullptr && page->GetGameObject() != nullptr) mPageLife = page->GetGameObject()->GetLifeToken();
}

std::vector<std::string> LoadingPageMediator::ListNotificationInterests() const {
    return {NotiName::LOADING_PROGRESS_UPDATE, NotiName::LOADING_COMPLETED};
}

void LoadingPageMediator::OnRegister() { Orvane::LogManager::Log("LoadingPage.OnRegister..."); }

void LoadingPageMediator::HandleNotification(const Orvane::Notification& notification) {
    if (notification.GetName() == NotiName::LOADING_PROGRESS_UPDATE) {
        // A body that is not a float is ignored.
        if (const float* progress = notification.GetBodyAs<float>()) OnProgress(*progress);
    } else if (notification.GetName() == NotiName::LOADING_COMPLETED) {
        OnLoadingCompleted();
    }
}

LoadingPage* LoadingPageMediator::Page() const {
    // The page goes with the loading stage; the mediator stays registered.
    if (mPageLife.expired()) return nullptr;
    return GetViewComponentAs<LoadingPage>();
}

void LoadingPageMediator::OnProgress(float progress) {
    // Reports are increments: 0.25 and then 0.5 make 0.75. The sum keeps growing even when the
    // page is gone.
    mCurProgressVal += progress;
    LoadingPage* page = Page();
    if (page != nullptr && mCurProgressVal >= page->GetFinalProgressVal()) page->UpdateProgressValue(mCurProgressVal);
}

void LoadingPageMediator::OnLoadingCompleted() {
    Orvane::LogManager::Log("LoadingPage加载完成，开始加载游戏场景...");
    Services::GameLogManager::Instance().SendGuideLog(Services::GameLogManager::GUIDE_NEW_REGISTER);
    if (GameEntry* entry = GameEntry::Instance()) entry->LoadGameScene();
}

}  // namespace Brickfold::Scripts
