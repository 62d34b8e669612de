#pragma once

#include <cstdint>
#include <functional>

#include "engine/AnimationCurve.h"
#include "engine/Ease.h"
#include "engine/LoopType.h"

namespace Engine {

class GameObject;
class TweenManager;
struct TweenNode;

// A handle to a running tween (or, through Sequence, a sequence). Copies
// name the same tween. A handle may be kept after its tween has ended:
// IsActive() then answers false and every other call does nothing.
//
// Settings are chained: TweenShortcuts::Fade(image, 0, 0.3f).SetEase(Ease::Linear).OnComplete(...).
// Set delay, loops and duration-related settings before adding a tween to a
// sequence; the sequence lays its steps out when they are added.
//
// Callbacks: OnStart once, when the delay is over; OnUpdate after every
// step that writes a value; OnComplete once, at the end (with the tween
// already inactive); OnKill once, whenever it ends (after OnComplete, or on
// Kill). None of them runs when the tween stops because its owner was
// destroyed. A tween inside a sequence runs OnComplete each time the
// sequence passes its end.
class Tween {
public:
    Tween() = default;

    Tween& SetDelay(float seconds);
    // The default ease is OutQuad. Sequences play linearly and ignore eases.
    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    // loops: how many times it plays; -1 for ever. Inside a sequence an
    // endless tween plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Binds the tween's life to owner's (null: unbinds). Object tweens are
    // bound to their object from the start.
    Tween& SetOwner(const GameObject* owner);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is; with complete it first jumps to the end
    // and runs OnComplete. An endless tween completes at the end of its
    // current loop.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    // Not yet ended (still true while paused or waiting out its delay).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // One loop's length; for a sequence, the length of its steps.
    float GetDuration() const;

    bool operator==(const Tween& other) const {
        return mManager == other.mManager && mIndex == other.mIndex && mGeneration == other.mGeneration;
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : mManager(manager), mIndex(index), mGeneration(generation) {}

    // The tween's node, or null once it has ended and been freed.
    TweenNode* Node() const;

    TweenManager* mManager = nullptr;
    uint32_t mIndex = 0;
    uint32_t mGeneration = 0;
};

}  // namespace Engine
