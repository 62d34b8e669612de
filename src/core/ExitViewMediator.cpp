/*
 * Wires the two buttons of the quit question: Cancel closes the window through the window manager,
 * and OK asks the application to quit. Without a window manager Cancel does nothing, while OK does
 * not depend on one.
 */
#include "core/ExitViewMediator.h"

#include "app/LogManager.h"
#include "core/ExitView.h"
#include "engine/Application.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

ExitViewMediator::ExitViewMediator(ExitView* view) : WindowMediator(NAME, view) {}

void ExitViewMediator::ConnectView(ExitView& view) {
    OnTap(view.cancelBtn, [this] { OnCancelClick(); });
    OnTap(view.okBtn, [this] { OnOkClick(); });
}

void ExitViewMediator::OnCancelClick() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(GetView(), true);
}

void ExitViewMediator::OnOkClick() {
    LogManager::Log("ExitView: the player quits the game");
    Engine::Application::Main().Quit();
}

}  // namespace Orvane::UI
