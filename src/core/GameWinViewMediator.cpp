#include "core/GameWinViewMediator.h"

#include "core/GameWinView.h"

namespace Orvane::UI {

GameWinViewMediator::GameWinViewMediator(GameWinView* view) : Mediator(NAME, view) {}

GameWinView* GameWinViewMediator::GetView() const { return GetViewComponentAs<GameWinView>(); }

void GameWinViewMediator::OnRegister() {}

void GameWinViewMediator::OnRemove() { mSubscriptions.Dispose(); }

void GameWinViewMediator::OnShareClick() {}

void GameWinViewMediator::OnNextWordClick() {}

}  // namespace Orvane::UI
