/*
 * Runs the store's review flow as a chain of callbacks: PreparePlayerReivewInfo checks the win
 * count and makes sure a client exists, RequestReviewInfo stores the ticket, and LaunchReviewFlow
 * uses it up. The request uses mReviewManager unchecked, so Init has to come first.
 */
#include "services/RateController.h"

#include <utility>

#include "app/LogManager.h"
#include "engine/Scheduler.h"
#include "player/UserProxy.h"
#include "services/DesktopReviewClient.h"

namespace Brickfold::Scripts::Services {

using Orvane::LogManager;

void RateController::Init() {
    if (mReviewManager == nullptr) mReviewManager = std::make_unique<DesktopReviewClient>();
}

void RateController::SetReviewClient(std::unique_ptr<ReviewClient> client) {
    mReviewManager = std::move(client);
    mReviewInfo.reset();
}

bool RateController::CheckRateOpen() const {
    const Proxies::UserProxy* proxy = GetUserProxy();
    return proxy != nullptr && proxy->GetWinRound() == RATE_WIN_ROUND;
}

void RateController::PreparePlayerReivewInfo() {
    if (!CheckRateOpen()) return;
    Init();
    RequestReviewInfo();
}

void RateController::RequestReviewInfo() {
    mReviewManager->RequestReviewFlow([this](std::optional<ReviewClient::ReviewInfo> info, const std::string& error) {
        if (!info) {
            mReviewInfo.reset();
            LogManager::LogWarning("RateController: no review ticket: ", error);
            return;
        }
        mReviewInfo = std::move(info);
        // Waiting a frame lets the client's request callback return before the client is called
        // again. If the ticket is dropped meanwhile, LaunchReviewFlow does nothing.
        Engine::Scheduler::Main().NextFrame([this] { LaunchReviewFlow(); });
    });
}

void RateController::LaunchReviewFlow() {
    if (!mReviewInfo) return;
    mReviewManager->LaunchReviewFlow(*mReviewInfo, [this](bool launched, const std::string& error) {
        // The client was given a reference to this ticket, so it must not use it after reporting.
        mReviewInfo.reset();
        if (launched)
            LogManager::Log("RateController: the review flow ended");
        else
            LogManager::LogWarning("RateController: the review flow failed: ", error);
    });
}

}  // namespace Brickfold::Scripts::Services
