#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Subject.h"
#include "engine/Subscription.h"

namespace Engine {

// A stream that can be handed around by value: subscribing runs the
// stream's own subscribe action, which may hook into a Subject, a tween or
// anything else that produces values. A default-made Observable is the
// empty stream: it never emits, never completes, and subscribing to it
// gives an inactive Subscription.
//
// Each subscriber may also ask to hear the end of the stream (onCompleted);
// streams that never end simply never call it. Main thread only.
template <typename T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;
    using CompletedHandler = std::function<void()>;
    using SubscribeAction = std::function<Subscription(Handler, CompletedHandler)>;

    Observable() = default;
    explicit Observable(SubscribeAction subscribe) : mSubscribe(std::move(subscribe)) {}

    // The values of a subject for as long as life lasts: once the token has
    // expired (the subject's object was destroyed), subscribing does
    // nothing, so the stream never touches a freed subject.
    static Observable FromSubject(Subject<T>& subject, std::weak_ptr<void> life) {
        Subject<T>* source = &subject;
        return Observable([source, life](Handler onNext, CompletedHandler) {
            if (life.expired()) return Subscription();
            return source->Subscribe(std::move(onNext));
        });
    }

    [[nodiscard]] Subscription Subscribe(Handler onNext, CompletedHandler onCompleted = {}) const {
        if (!mSubscribe) return Subscription();
        return mSubscribe(std::move(onNext), std::move(onCompleted));
    }

    // The same stream with sideEffect run on every value before the
    // subscriber's own handler, once per subscription.
    Observable Do(std::function<void(const T&)> sideEffect) const {
        if (!mSubscribe) return Observable();
        SubscribeAction inner = mSubscribe;
        return Observable([inner, sideEffect](Handler onNext, CompletedHandler onCompleted) {
            return inner(
                [sideEffect, onNext](const T& value) {
                    sideEffect(value);
                    if (onNext) onNext(value);
                },
                std::move(onCompleted));
        });
    }

    // Whether this is the empty stream.
    bool IsEmpty() const { return !mSubscribe; }

private:
    SubscribeAction mSubscribe;
};

}  // namespace Engine
