#include "startup/InitEntry.h"

#include <memory>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/HouseAdNetwork.h"
#include "app/CommonUtils.h"
#include "app/LogManager.h"
#include "content/ResManager.h"
#include "engine/Routine.h"

namespace Brickfold::Scripts {
namespace {

Engine::Routine SetUpAssets() {
    auto ready = std::make_shared<bool>(false);
    Orvane::ResManager::InitAssets([ready] { *ready = true; });
    // A named awaiter: g++ 12 destroys a temporary awaiter with captures
    // twice when it is written inside the co_await expression.
    Engine::WaitUntil assetsReady{[ready] { return *ready; }};
    co_await assetsReady;
    InitEntry::InitResCompleted();
}

}  // namespace

std::function<void()>& InitEntry::GameLogicExecuter() {
    static std::function<void()> executer;
    return executer;
}

void InitEntry::Init(std::function<void()> gameLogicExecuter) {
    GameLogicExecuter() = std::move(gameLogicExecuter);
    Orvane::CommonUtils::StartCoroutine(SetUpAssets());
}

void InitEntry::InitResCompleted() {
    // The ad network starts here, once the build settings can be read. The
    // desktop's is the house-ad network; a phone build, or a test, installs
    // its own before.
    Ads::AdsManager& ads = Ads::AdsManager::Instance();
    if (!ads.HasAdNetwork()) ads.SetAdNetwork(std::make_unique<Ads::HouseAdNetwork>());
    Orvane::LogManager::Init3rdLogSDK();
    // Taken out first: the action may start another Init.
    std::function<void()> action = std::exchange(GameLogicExecuter(), nullptr);
    if (action) action();
}

void InitEntry::ResetForTests() { GameLogicExecuter() = nullptr; }

}  // namespace Brickfold::Scripts
