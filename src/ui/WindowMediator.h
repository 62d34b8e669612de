#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/Mediator.h"
#include "content/OrvaneAPIExtension.h"
#include "engine/Button.h"
#include "engine/SubscriptionBag.h"

namespace Orvane::UI {

// What every window's mediator does the same way: it holds its window (of
// type View), connects the window's buttons when it is registered, and
// drops those connections when it is removed. A mediator names itself and
// says what its buttons do (ConnectView); notifications stay its own.
//
// The window's template elements are bound before its mediator is made, so
// ConnectView finds them in place.
template <typename View>
class WindowMediator : public Mediator {
public:
    WindowMediator(std::string mediatorName, View* view) : Mediator(std::move(mediatorName), view) {}

    View* GetView() const { return GetViewComponentAs<View>(); }

    void OnRegister() override {
        if (View* view = GetView()) ConnectView(*view);
    }
    void OnRemove() override { mSubscriptions.Dispose(); }

protected:
    // Subscribes to the window's buttons and toggles (see OnTap).
    virtual void ConnectView(View& view) = 0;

    // Runs action on every tap of the button, after the click sound; a
    // missing button never taps.
    void OnTap(Engine::Button* button, std::function<void()> action) {
        mSubscriptions += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(button).Subscribe(
            [action = std::move(action)](const Engine::Unit&) { action(); });
    }

    Engine::SubscriptionBag mSubscriptions;
};

}  // namespace Orvane::UI
