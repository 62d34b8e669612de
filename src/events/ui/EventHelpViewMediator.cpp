/*
 * Forwards each tap on the help dialog's button to the view, which decides between paging and
 * closing.
 */
#include "events/ui/EventHelpViewMediator.h"

#include "events/ui/EventHelpView.h"

namespace Orvane::UI {

EventHelpViewMediator::EventHelpViewMediator(EventHelpView* view) : WindowMediator(NAME, view) {}

void EventHelpViewMediator::ConnectView(EventHelpView& view) {
    OnTap(view.continueBtn, [this] {
        if (EventHelpView* v = GetView()) v->OnContinue();
    });
}

}  // namespace Orvane::UI
