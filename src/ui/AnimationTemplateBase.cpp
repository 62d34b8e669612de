/*
 * Collects cancel actions and subscriptions in two lists and ends them in Dispose, actions first,
 * each list in the order it was filled.
 */
#include "ui/AnimationTemplateBase.h"

#include <utility>

namespace Orvane::UI {

void AnimationTemplateBase::AddHandle(Engine::TimerHandle handle) {
    mCancels.push_back([handle]() mutable { handle.Cancel(); });
}

void AnimationTemplateBase::AddHandle(Engine::Subscription subscription) {
    mSubscriptions.push_back(std::move(subscription));
}

void AnimationTemplateBase::AddHandle(std::function<void()> cancel) {
    // An empty function is dropped, because calling it in Dispose would throw
    // std::bad_function_call.
    if (cancel) mCancels.push_back(std::move(cancel));
}

void AnimationTemplateBase::Dispose() {
    // Moved out first: a cancel action may start something new.
    std::vector<std::function<void()>> cancels;
    // Handles added while the actions run land in the emptied member and outlive this call.
    cancels.swap(mCancels);
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.swap(mSubscriptions);
    for (auto& cancel : cancels) cancel();
    for (auto& subscription : subscriptions) subscription.Dispose();
}

}  // namespace Orvane::UI
