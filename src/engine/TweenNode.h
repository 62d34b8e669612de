#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Ease.h"
#include "engine/LoopType.h"
#include "engine/TweenTarget.h"

namespace Engine {

class GameObject;

// The stored state of one tween or sequence. Nodes live in TweenManager's
// pool and are reused; handles (Tween, Sequence) name a node by index and
// generation, so a handle to a node that was freed and reused reads as dead.
struct TweenNode {
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    enum class Kind : uint8_t { Tweener, Sequence };
    enum class State : uint8_t { Free, Active, Completed, Killed };

    // One step of a sequence: a nested tween (child) or a callback.
    struct Item {
        double time = 0;
        uint32_t child = kNone;
        std::function<void()> callback;
    };

    uint32_t generation = 0;
    Kind kind = Kind::Tweener;
    State state = State::Free;
    bool paused = false;
    bool started = false;
    bool busy = false;               // being advanced: Complete() waits until it returns
    bool completeRequested = false;
    bool freshPass = false;          // a sequence pass just began: callbacks at its start are due
    bool passDone = false;           // nested: reached its end in the parent's current pass
    uint32_t parent = kNone;         // the sequence this node is nested in

    double delay = 0;
    double duration = 0;             // one loop; for a sequence, the length of its steps
    int loops = 1;                   // -1: endless
    LoopType loopType = LoopType::Restart;
    double position = 0;             // time on the node's own timeline, delay included

    Ease ease = Ease::OutQuad;
    bool useCurve = false;
    AnimationCurve curve;

    const GameObject* owner = nullptr;
    std::weak_ptr<void> ownerLife;
    bool hasOwner = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    TweenTarget target;

    std::vector<Item> items;         // sequences only, in time order
    double lastTweenTime = 0;        // where the last added tween starts (Join uses it)

    bool IsEndless() const { return loops < 0; }
    double FullLength() const {
        return IsEndless() ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
    bool OwnerAlive() const { return !hasOwner || !ownerLife.expired(); }
};

}  // namespace Engine
