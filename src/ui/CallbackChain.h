#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::UI {

// A list of callbacks called in the order they were combined, like a
// multicast delegate. Each callback made from a function gets an identity
// that its copies keep, so a chain can later remove exactly the targets it
// was given (Remove takes out the last occurrence of each of them).
//
// Calling a chain calls a snapshot of its targets: a target may change the
// chain it belongs to while it runs.
template <typename... Args>
class CallbackChain {
public:
    using Function = std::function<void(Args...)>;

    CallbackChain() = default;
    // A chain of one target; an empty function makes an empty chain.
    CallbackChain(Function function) {  // NOLINT: implicit, so a lambda converts
        if (function) mTargets.push_back({NextId(), std::make_shared<Function>(std::move(function))});
    }
    template <typename F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, CallbackChain> &&
                 !std::is_same_v<std::decay_t<F>, Function>)
    CallbackChain(F function) : CallbackChain(Function(std::move(function))) {}  // NOLINT

    bool IsEmpty() const { return mTargets.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    size_t GetTargetCount() const { return mTargets.size(); }

    // Appends the targets of other after this chain's own.
    CallbackChain& operator+=(const CallbackChain& other) {
        mTargets.insert(mTargets.end(), other.mTargets.begin(), other.mTargets.end());
        return *this;
    }
    friend CallbackChain operator+(CallbackChain a, const CallbackChain& b) { return a += b; }

    // Removes, for each target of other, its last occurrence in this chain.
    CallbackChain& operator-=(const CallbackChain& other) {
        for (const Target& gone : other.mTargets) {
            for (auto it = mTargets.rbegin(); it != mTargets.rend(); ++it) {
                if (it->id != gone.id) continue;
                mTargets.erase(std::next(it).base());
                break;
            }
        }
        return *this;
    }
    friend CallbackChain operator-(CallbackChain a, const CallbackChain& b) { return a -= b; }

    // Whether the two chains hold the same targets in the same order.
    bool operator==(const CallbackChain& other) const {
        if (mTargets.size() != other.mTargets.size()) return false;
        for (size_t i = 0; i < mTargets.size(); ++i)
            if (mTargets[i].id != other.mTargets[i].id) return false;
        return true;
    }

    template <typename... CallArgs>
    void operator()(CallArgs&&... args) const {
        const std::vector<Target> snapshot = mTargets;
        for (const Target& target : snapshot) (*target.function)(args...);
    }

private:
    struct Target {
        uint64_t id;
        std::shared_ptr<const Function> function;
    };

    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }

    std::vector<Target> mTargets;
};

}  // namespace Orvane::UI
