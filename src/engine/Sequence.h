#pragma once

#include <functional>

#include "engine/Tween.h"

namespace Engine {

class GameObject;

// A handle to a timeline of tweens, waits and callbacks that plays as one
// tween. Steps are laid out as they are added:
//
//   Append(t)            t starts at the current end
//   Join(t)              t starts with the tween added last
//   Insert(at, t)        t starts at `at` seconds
//   AppendInterval(s)    the end moves s seconds later
//   PrependInterval(s)   everything moves s seconds later
//   AppendCallback(fn)   fn runs at the current end
//   InsertCallback(at, fn)
//
// A tween (or sequence) added here is played by the sequence alone: it must
// not have started, cannot be killed on its own and is owned by the sequence
// from then on. Build a sequence in one go, in the frame it is made; once it
// has started, adding to it is refused. Callbacks run in time order, each
// time the playhead passes them (with Yoyo loops also on the way back).
// Looping with Restart jumps every tween back to its start.
class Sequence : public Tween {
public:
    Sequence() = default;

    // A new sequence on TweenManager::Main(), bound to owner when given.
    static Sequence Create(const GameObject* owner = nullptr);

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The Tween settings, answering the sequence for chaining.
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetOwner(const GameObject* owner);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnKill(std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(TweenManager* manager, uint32_t index, uint32_t generation) : Tween(manager, index, generation) {}

    // The node when steps may still be added, else null (with a warning).
    TweenNode* EditableNode(const char* operation) const;
    bool AcceptsChild(const TweenNode& sequence, const Tween& child) const;
    void AddTween(double at, const Tween& tween, const char* operation);
    void AddCallback(double at, std::function<void()> callback, const char* operation);
};

}  // namespace Engine
