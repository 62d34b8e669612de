#include "core/GameLoseViewMediator.h"

#include "core/GameLoseView.h"

namespace Orvane::UI {

GameLoseViewMediator::GameLoseViewMediator(GameLoseView* view) : Mediator(NAME, view) {}

GameLoseView* GameLoseViewMediator::GetView() const { return GetViewComponentAs<GameLoseView>(); }

void GameLoseViewMediator::OnRegister() {}

void GameLoseViewMediator::OnRemove() { mSubscriptions.Dispose(); }

void GameLoseViewMediator::OnReviveClick() {}

void GameLoseViewMediator::OnGiveUpClick() {}

}  // namespace Orvane::UI
