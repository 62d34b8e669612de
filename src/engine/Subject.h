#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Subscription.h"

namespace Engine {

// A broadcast stream: every value passed to OnNext goes to every current
// subscriber, in the order they subscribed, before OnNext returns.
//
// Handlers may subscribe and unsubscribe while a value is being delivered:
// a handler added during a delivery first sees the next value, and one
// removed during a delivery is not called again, not even for the value in
// flight. Subscriptions that outlive the subject do nothing when disposed.
// Main thread only.
template <typename T>
class Subject {
public:
    using Handler = std::function<void(const T&)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = mState->nextId++;
        mState->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
        std::weak_ptr<State> weak = mState;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void OnNext(const T& value) {
        // Held for the whole delivery: a handler may destroy the subject.
        std::shared_ptr<State> state = mState;
        DeliveryScope scope(*state);
        // Slots appended during this delivery lie past `count`; slots are
        // only erased once no delivery runs, so indices stay valid.
        const size_t count = state->slots.size();
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *state->slots[i];
            if (slot.alive) slot.handler(value);
        }
    }

    size_t GetSubscriberCount() const {
        return static_cast<size_t>(std::count_if(mState->slots.begin(), mState->slots.end(),
                                                 [](const auto& slot) { return slot->alive; }));
    }
    bool HasSubscribers() const { return GetSubscriberCount() > 0; }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool alive;
    };

    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t nextId = 1;
        int deliveries = 0;
        bool needsCompaction = false;

        void Remove(uint64_t id) {
            for (auto& slot : slots) {
                if (slot->id != id) continue;
                // Only marked: the handler may be the one running right now,
                // and its captures must survive until it returns.
                slot->alive = false;
                needsCompaction = true;
            }
            CompactIfIdle();
        }

        void CompactIfIdle() {
            if (deliveries > 0 || !needsCompaction) return;
            needsCompaction = false;
            auto firstDead = std::stable_partition(slots.begin(), slots.end(),
                                                   [](const auto& slot) { return slot->alive; });
            // Freed only after the list is consistent again: a handler's
            // captures may end other subscriptions of this subject.
            std::vector<std::unique_ptr<Slot>> dead(std::make_move_iterator(firstDead),
                                                    std::make_move_iterator(slots.end()));
            slots.erase(firstDead, slots.end());
        }
    };

    // Counts nested deliveries and compacts when the outermost one ends,
    // also when a handler throws.
    class DeliveryScope {
    public:
        explicit DeliveryScope(State& state) : mState(state) { ++mState.deliveries; }
        ~DeliveryScope() {
            --mState.deliveries;
            mState.CompactIfIdle();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        State& mState;
    };

    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace Engine
