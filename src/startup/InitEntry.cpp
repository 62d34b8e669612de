#include "startup/InitEntry.h"

#include <memory>
#include <utility>

#include "app/CommonUtils.h"
#include "content/ResManager.h"
#include "engine/Routine.h"

namespace Brickfold::Scripts {
namespace {

Engine::Routine SetUpAssets() {
    auto ready = std::make_shared<bool>(false);
    Orvane::ResManager::InitAssets([ready] { *ready = true; });
    co_await Engine::WaitUntil{[ready] { return *ready; }};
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
    // Taken out first: the action may start another Init.
    std::function<void()> action = std::exchange(GameLogicExecuter(), nullptr);
    if (action) action();
}

void InitEntry::ResetForTests() { GameLogicExecuter() = nullptr; }

}  // namespace Brickfold::Scripts
