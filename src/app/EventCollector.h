#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "app/EventDispatcher.h"
#include "app/EventDispatcherBase.h"
#include "engine/Subject.h"

namespace Orvane {

// The dispatchers of the typed event bus: one per event class, made when
// the class is first registered, and also listed by id when the class
// carries an id above 0.
class EventCollector {
public:
    EventCollector() = default;
    EventCollector(const EventCollector&) = delete;
    EventCollector& operator=(const EventCollector&) = delete;

    template <typename T>
    Engine::Subject<T>& Register() {
        EventDispatcher<T>* dispatcher = FindDispatcher<T>();
        if (dispatcher == nullptr) dispatcher = AddDispatcher<T>();
        return dispatcher->GetEventSubject();
    }

    // An event of a class nobody registered for is lost.
    template <typename T>
    void Send(const T& evt) {
        if (EventDispatcher<T>* dispatcher = FindDispatcher<T>()) dispatcher->Send(evt);
    }

    template <typename T>
    EventDispatcher<T>* FindDispatcher() const {
        auto found = mDispatchers.find(std::type_index(typeid(T)));
        if (found == mDispatchers.end()) return nullptr;
        return static_cast<EventDispatcher<T>*>(found->second.get());
    }

    // Null for 0 and for ids no registered class carries.
    EventDispatcherBase* FindDispatcher(int eventId) const;

    size_t GetDispatcherCount() const { return mDispatchers.size(); }

private:
    template <typename T>
    EventDispatcher<T>* AddDispatcher() {
        auto owned = std::make_unique<EventDispatcher<T>>();
        EventDispatcher<T>* dispatcher = owned.get();
        mDispatchers.emplace(std::type_index(typeid(T)), std::move(owned));
        AddToIdMap(*dispatcher);
        return dispatcher;
    }

    void AddToIdMap(EventDispatcherBase& dispatcher);

    std::unordered_map<std::type_index, std::unique_ptr<EventDispatcherBase>> mDispatchers;
    std::unordered_map<int, EventDispatcherBase*> mDispatcherDict;
};

}  // namespace Orvane
