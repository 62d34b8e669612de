#pragma once

#include <string>
#include <vector>

#include "app/Notification.h"
#include "app/Notifier.h"

namespace Orvane {

// Connects one view (a window, a page, a manager object) to the
// notifications it cares about. The facade reads the interests once, when
// the mediator is registered; from then on every notification with one of
// those names reaches HandleNotification.
//
// The view is held as an untyped pointer so the frame does not depend on
// the window classes; read it back with GetViewComponentAs<T>() using the
// exact type that was stored.
class Mediator : public Notifier {
public:
    explicit Mediator(std::string mediatorName, void* viewComponent = nullptr);

    const std::string& GetMediatorName() const { return mMediatorName; }
    void* GetViewComponent() const { return mViewComponent; }
    void SetViewComponent(void* viewComponent) { mViewComponent = viewComponent; }

    template <typename View>
    View* GetViewComponentAs() const {
        return static_cast<View*>(mViewComponent);
    }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& /*notification*/) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string mMediatorName;
    void* mViewComponent;
};

}  // namespace Orvane
