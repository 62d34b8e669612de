#pragma once

#include <functional>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/Subscription.h"

namespace Orvane::UI {

// The base of small scripted animations: it keeps the cancel handles of
// what it started (timers, subscriptions, tweens) and cancels them all at
// once on Dispose, so an animation cut short leaves nothing running.
class AnimationTemplateBase {
public:
    virtual ~AnimationTemplateBase() = default;

    void AddHandle(Engine::TimerHandle handle);
    void AddHandle(Engine::Subscription subscription);
    // Any other cancel action (killing a tween, for example).
    void AddHandle(std::function<void()> cancel);

    // Cancels everything held; the holder can be filled again afterwards.
    virtual void Dispose();

    size_t GetHandleCount() const { return mCancels.size() + mSubscriptions.size(); }

private:
    std::vector<std::function<void()>> mCancels;
    std::vector<Engine::Subscription> mSubscriptions;
};

}  // namespace Orvane::UI
