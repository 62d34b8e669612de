#pragma once

#include <vector>

#include "engine/Subscription.h"

namespace Engine {

// Keeps several subscriptions of one owner and ends them together, when the
// owner disposes the bag or the bag is destroyed with its owner.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    ~SubscriptionBag() { Dispose(); }
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept {
        if (this != &other) {
            Dispose();
            mSubscriptions = std::move(other.mSubscriptions);
        }
        return *this;
    }
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;

    void Add(Subscription subscription) { mSubscriptions.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }

    // Ends every held subscription; the bag can be filled again afterwards.
    void Dispose() {
        // Moved out first: a handler ended here may add to this bag again.
        std::vector<Subscription> ending;
        ending.swap(mSubscriptions);
        for (auto& subscription : ending) subscription.Dispose();
    }

    size_t GetCount() const { return mSubscriptions.size(); }
    bool IsEmpty() const { return mSubscriptions.empty(); }

private:
    std::vector<Subscription> mSubscriptions;
};

}  // namespace Engine
