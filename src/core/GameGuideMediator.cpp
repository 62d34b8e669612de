/*
 * Closes the guide when its OK button is tapped, going through the window manager; without a
 * manager the tap does nothing.
 */
#include "core/GameGuideMediator.h"

#include "core/GameGuide.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

GameGuideMediator::GameGuideMediator(GameGuide* view) : WindowMediator(NAME, view) {}

void GameGuideMediator::ConnectView(GameGuide& view) { OnTap(view.okBtn, [this] { OnOkClick(); }); }

void GameGuideMediator::OnOkClick() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), true);
}

}  // namespace Orvane::UI
