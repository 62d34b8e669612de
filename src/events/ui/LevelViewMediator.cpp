/*
 * Turns button taps and card notifications into calls on the event map's view. ConnectView binds
 * the taps, ListNotificationInterests names the notifications wanted, and HandleNotification picks
 * the view method by comparing names. The mediator holds no game logic of its own.
 */
#include "events/ui/LevelViewMediator.h"

#include "app/NotiName.h"
#include "app/Notification.h"
#include "events/ui/LevelView.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

using Brickfold::Scripts::NotiName;

LevelViewMediator::LevelViewMediator(LevelView* view) : WindowMediator(NAME, view) {}

void LevelViewMediator::ConnectView(LevelView& view) {
    // The handlers capture the mediator and ask GetView again at each tap instead of keeping the
    // view reference, so a tap that finds no view does nothing.
    OnTap(view.close, [this] { if (LevelView* v = GetView()) v->CloseLevelView(); });
    OnTap(view.playBtn, [this] { if (LevelView* v = GetView()) v->PlayBtnCallback(); });
    OnTap(view.prevBtn, [this] { if (LevelView* v = GetView()) v->PageBy(-1); });
    OnTap(view.nextBtn, [this] { if (LevelView* v = GetView()) v->PageBy(1); });
    // Help needs nothing from the view, so this handler captures nothing and goes straight to the
    // window manager.
    OnTap(view.help, [] {
        if (auto* ui = UIManager::Instance()) ui->OpenUIWindow(WindowKeys::EVENT_HELP_VIEW);
    });
}

std::vector<std::string> LevelViewMediator::ListNotificationInterests() const {
    return {NotiName::COMPLETE_CARD, NotiName::UPDATE_CARD_PROGRESS, NotiName::CANCEL_OTHER_SELECT,
            NotiName::CONTINUE_EVENT, NotiName::RESTART_EVENT, NotiName::JUST_RECEIVE_BY_CHAP_REWARD};
}

// Names are compared by value, and a name without a branch falls through with no effect.
void LevelViewMediator::HandleNotification(const Notification& notification) {
    LevelView* view = GetView();
    if (view == nullptr) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::COMPLETE_CARD)
        view->CompleteCard();
    else if (name == NotiName::UPDATE_CARD_PROGRESS)
        view->UpdateProgressText();
    else if (name == NotiName::CANCEL_OTHER_SELECT)
        view->CancelAllSelect();
    else if (name == NotiName::CONTINUE_EVENT)
        view->ContinueEvent();
    else if (name == NotiName::RESTART_EVENT)
        view->RestartEvent();
}

}  // namespace Orvane::UI
