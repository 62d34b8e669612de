#pragma once

#include "app/EventCollector.h"
#include "engine/Subject.h"

namespace Orvane {

// The typed event bus of the game flow. Listeners subscribe to the stream
// of an event class and keep the subscription for their own lifetime:
//
//     mSubscriptions += EventManager::Register<GameEvents::StartGame>().Subscribe(
//         [this](const GameEvents::StartGame&) { OnStartGame(); });
//
// Send delivers an event to every current subscriber of its class before
// it returns; an event sent before anyone registered its class is lost.
// Main thread only.
class EventManager {
public:
    template <typename T>
    static Engine::Subject<T>& Register() {
        return GetCollector().Register<T>();
    }

    template <typename T>
    static void Send(const T& evt) {
        GetCollector().Send<T>(evt);
    }

    static EventCollector& GetCollector();

    // Forgets every dispatcher; existing subscriptions become harmless.
    // AppWorld calls it as a world ends.
    static void ResetForTests();
};

}  // namespace Orvane
