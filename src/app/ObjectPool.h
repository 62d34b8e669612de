#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/OrvaneLog.h"

namespace Orvane::Pool {

// A pool of plain objects, last in first out, keeping at most capacity
// waiting objects. Objects are shared pointers so a caller cannot free one
// the pool still holds.
template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {}, size_t capacity = 10000)
        : mActionOnGet(std::move(actionOnGet)), mActionOnRelease(std::move(actionOnRelease)), mCapacity(capacity) {}

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (mStack.empty()) {
            element = std::make_shared<T>();
            ++countAll;
        } else {
            element = std::move(mStack.back());
            mStack.pop_back();
        }
        if (mActionOnGet) mActionOnGet(*element);
        return element;
    }

    // Releasing the object that was just released again is a caller's
    // mistake: it is logged and ignored, so the object is never handed out
    // twice. Past capacity the object is let go.
    void Release(std::shared_ptr<T> element) {
        if (!element) return;
        if (!mStack.empty() && mStack.back() == element) {
            OrvaneLog::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (mActionOnRelease) mActionOnRelease(*element);
        if (mStack.size() < mCapacity) mStack.push_back(std::move(element));
    }

    int GetCountAll() const { return countAll; }
    int GetCountInactive() const { return static_cast<int>(mStack.size()); }
    int GetCountActive() const { return countAll - GetCountInactive(); }

private:
    std::vector<std::shared_ptr<T>> mStack;
    Action mActionOnGet;
    Action mActionOnRelease;
    size_t mCapacity;
    int countAll = 0;
};

}  // namespace Orvane::Pool
