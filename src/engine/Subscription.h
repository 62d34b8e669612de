#pragma once

#include <functional>
#include <utility>

namespace Engine {

// The handle of one subscription to a stream. It owns the subscription:
// disposing it, or destroying it, unsubscribes. It can be moved, not copied,
// so exactly one owner decides when the handler stops. Disposing twice, or
// after the stream itself is gone, does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : mUnsubscribe(std::move(unsubscribe)) {}
    ~Subscription() { Dispose(); }

    Subscription(Subscription&& other) noexcept : mUnsubscribe(std::exchange(other.mUnsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            mUnsubscribe = std::exchange(other.mUnsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() {
        // Cleared before the call so a handler that disposes its own
        // subscription while it runs cannot unsubscribe twice.
        if (auto unsubscribe = std::exchange(mUnsubscribe, nullptr)) unsubscribe();
    }

    // Whether this handle still holds a subscription (it may still outlive
    // the stream it came from; then disposing is harmless).
    bool IsActive() const { return static_cast<bool>(mUnsubscribe); }

private:
    std::function<void()> mUnsubscribe;
};

}  // namespace Engine
