#pragma once

#include <memory>

#include "app/EventDispatcherBase.h"
#include "app/EventID.h"
#include "engine/Subject.h"

namespace Orvane {

// The dispatcher of one event class: its broadcast stream and its id.
template <typename T>
class EventDispatcher : public EventDispatcherBase {
public:
    // The stream listeners subscribe to; made on first use.
    Engine::Subject<T>& GetEventSubject() {
        if (!mEventType) mEventType = std::make_unique<Engine::Subject<T>>();
        return *mEventType;
    }

    // The id T carries (see EventID), 0 when it carries none.
    int GetEventID() override {
        if (mEventID == 0) mEventID = EventID<T>::ID;
        return mEventID;
    }

    // Delivers evt to every current subscriber; with no stream yet there is
    // nobody to hear it.
    void Send(const T& evt) {
        if (mEventType) mEventType->OnNext(evt);
    }

private:
    std::unique_ptr<Engine::Subject<T>> mEventType;
    int mEventID = 0;
};

}  // namespace Orvane
