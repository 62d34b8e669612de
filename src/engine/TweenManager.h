#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/TweenNode.h"

namespace Engine {

class GameObject;
class Sequence;
class Tween;

// Runs every tween and sequence. The frame loop calls Update once a frame
// with the frame's delta time; tests call it by hand.
//
// - A tween made during Update first moves in the next Update, so a callback
//   that starts a tween cannot make it run twice in one frame.
// - A tween bound to an owner (every object tween is; value tweens and
//   sequences when given one) stops silently once the owner is destroyed:
//   no callback of it runs any more, and nothing is read from or written to
//   the dead object. A sequence stops when any tween in it loses its owner.
// - Callbacks may start, kill and complete tweens, including their own.
// - Storage is pooled and reused: a frame with nothing new to start
//   allocates nothing.
// - Main thread only.
class TweenManager {
public:
    static TweenManager& Main();

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Makes room for this many tweens and sequences at once, so starting them
    // allocates no pool storage.
    void Reserve(size_t count);

    // A tween of target over duration seconds, bound to owner (may be null).
    // The object shortcuts of TweenShortcuts build on this.
    Tween CreateTween(TweenTarget target, float duration, const GameObject* owner);
    Sequence CreateSequence(const GameObject* owner = nullptr);

    void Update(float deltaSeconds);

    // Ends every tween; with complete, each first jumps to its end and runs
    // its OnComplete.
    void KillAll(bool complete = false);
    // Ends the tweens bound to owner, and every sequence holding one.
    // Answers how many were ended.
    int KillTweensOf(const GameObject* owner, bool complete = false);
    // Whether a running tween (or a running sequence holding one) is bound
    // to owner. Paused and delayed tweens count.
    bool IsTweening(const GameObject* owner) const;
    // Running tweens and sequences; tweens nested in a sequence are not
    // counted on their own.
    size_t ActiveCount() const;

    // Drops everything without running any callback; the world does it as it ends.
    void Clear();

private:
    friend class Tween;
    friend class Sequence;

    TweenNode* Find(uint32_t index, uint32_t generation);
    const TweenNode* Find(uint32_t index, uint32_t generation) const;
    TweenNode& NodeAt(uint32_t index) { return mNodes[index]; }
    const TweenNode& NodeAt(uint32_t index) const { return mNodes[index]; }

    uint32_t Allocate(TweenNode::Kind kind, const GameObject* owner);
    void Release(uint32_t index);
    void Compact();
    bool IsTopLevelActive(uint32_t index) const;

    void KillNode(uint32_t index, bool complete);
    void CompleteNode(uint32_t index);

    // Timeline: moving a node to a position on its own timeline.
    void Advance(TweenNode& node, double deltaSeconds);
    void RunToEnd(TweenNode& node);
    double EndPosition(TweenNode& node);
    bool Goto(TweenNode& root, TweenNode& node, double position);
    bool GotoTweener(TweenNode& root, TweenNode& node, double position);
    bool GotoSequence(TweenNode& root, TweenNode& node, double position);
    bool PlayForward(TweenNode& root, TweenNode& node, double from, double to);
    bool PlayBackward(TweenNode& root, TweenNode& node, double from, double to);
    bool BeginPass(TweenNode& root, TweenNode& node);
    bool RenderPass(TweenNode& root, TweenNode& node, int64_t loop, double from, double to);
    bool RenderSpanForward(TweenNode& root, TweenNode& node, double from, double to, bool includeFrom);
    bool RenderSpanBackward(TweenNode& root, TweenNode& node, double from, double to);
    bool Rewind(TweenNode& root, TweenNode& node);
    std::pair<int64_t, double> SplitLoops(const TweenNode& node, double time) const;
    float Progress(const TweenNode& node, double time) const;
    float Eased(const TweenNode& node, float t) const;

    // Endings.
    void Finish(TweenNode& node);
    bool Drop(TweenNode& root);
    void SetTreeState(TweenNode& node, TweenNode::State state);
    void RunKillCallbacks(TweenNode& node);
    bool TreeOwnersAlive(const TweenNode& node) const;
    bool TreeHasOwner(const TweenNode& node, const GameObject* owner) const;
    void MarkFresh(TweenNode& node);

    void Invoke(std::function<void()>& callback);
    void InvokeOnce(std::function<void()>& callback);

    // A deque keeps nodes in place while callbacks add new ones.
    std::deque<TweenNode> mNodes;
    std::vector<uint32_t> mFree;
    std::vector<uint32_t> mActive;  // top-level nodes, in start order
    std::vector<uint32_t> mAdded;   // made during Update, joining after it
    bool mUpdating = false;
    int mDepth = 0;                 // > 0 while tweens are being advanced or completed
    int mSilent = 0;                // > 0 while rewinding: callbacks are not run
};

}  // namespace Engine
