/*
 * Runs tweens and sequences from a pool of reusable nodes. Update advances each unpaused top-level
 * node: Advance picks a position, Goto moves the node there, and a sequence splits that move into
 * loop passes and sends its children through Goto in turn. The bool these steps return says
 * whether the root is still active; on false the callers stop and unwind. Callbacks run in the
 * middle of this, so ending a node only marks it, and its slot returns to the pool later, in
 * Compact or Clear.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace Engine {

using Kind = TweenNode::Kind;
using State = TweenNode::State;

TweenManager& TweenManager::Main() { return World::Current().GetTweens(); }

TweenManager::TweenManager() { Reserve(64); }

TweenManager::~TweenManager() = default;

// Fills the pool up to count nodes and never shrinks it. The free list gets room for as many
// entries, which lets Release push without allocating.
void TweenManager::Reserve(size_t count) {
    mActive.reserve(count);
    mAdded.reserve(count);
    mFree.reserve(count);
    while (mNodes.size() < count) {
        mNodes.emplace_back();
        mFree.push_back(static_cast<uint32_t>(mNodes.size() - 1));
    }
}

// ---- pool ------------------------------------------------------------------

TweenNode* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= mNodes.size()) return nullptr;
    TweenNode& node = mNodes[index];
    // An ended node that is not yet freed is still found, so callers that need a running one must
    // test for Active as well.
    return node.generation == generation && node.state != State::Free ? &node : nullptr;
}

const TweenNode* TweenManager::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Find(index, generation);
}

// The node is Active at once. During Update it waits in mAdded until Compact, so a tween made in a
// callback first advances on the next Update.
uint32_t TweenManager::Allocate(Kind kind, const GameObject* owner) {
    uint32_t index;
    if (!mFree.empty()) {
        index = mFree.back();
        mFree.pop_back();
    } else {
        mNodes.emplace_back();
        index = static_cast<uint32_t>(mNodes.size() - 1);
        // Releasing must never allocate, even in the middle of a frame.
        mFree.reserve(mNodes.size());
    }
    TweenNode& node = mNodes[index];
    node.kind = kind;
    node.state = State::Active;
    // Release leaves ease alone, so it has to be set on each reuse.
    node.ease = kind == Kind::Sequence ? Ease::Linear : Ease::OutQuad;
    if (owner != nullptr) {
        node.owner = owner;
        node.ownerLife = owner->GetLifeToken();
        node.hasOwner = true;
    }
    (mUpdating ? mAdded : mActive).push_back(index);
    return index;
}

void TweenManager::Release(uint32_t index) {
    TweenNode& node = mNodes[index];
    // Clear visits every index, and a child may already have gone with its sequence. Without this
    // test its index would enter mFree twice and be handed to two tweens.
    if (node.state == State::Free) return;
    node.state = State::Free;
    for (const TweenNode::Item& item : node.items)
        if (item.child != TweenNode::kNone) Release(item.child);
    // Handles from the finished use stop matching in Find, even after the slot is taken again.
    ++node.generation;
    // Allocate sets only kind, state, ease and owner, so the remaining fields must go back to
    // their defaults here or leak into the next tween.
    node.paused = node.started = node.busy = node.completeRequested = false;
    node.freshPass = node.passDone = false;
    node.parent = TweenNode::kNone;
    node.delay = node.duration = node.position = node.lastTweenTime = 0;
    node.loops = 1;
    node.loopType = LoopType::Restart;
    node.useCurve = false;  // the curve keeps its storage for the next user
    node.owner = nullptr;
    node.ownerLife.reset();
    node.hasOwner = false;
    node.onStart = node.onUpdate = node.onComplete = node.onKill = nullptr;
    node.target = TweenTarget{};
    node.items.clear();
    mFree.push_back(index);
}

// Nested nodes can sit in mActive or mAdded until the next Compact, so being listed does not make
// a node top-level.
bool TweenManager::IsTopLevelActive(uint32_t index) const {
    const TweenNode& node = mNodes[index];
    return node.state == State::Active && node.parent == TweenNode::kNone;
}

void TweenManager::Compact() {
    // Nested nodes leave the list (their sequence drives them) and ended
    // nodes go back to the pool, children with them.
    auto retire = [this](uint32_t index) {
        TweenNode& node = mNodes[index];
        // A child listed after its sequence is already Free, with its parent link reset by
        // Release; one listed before it still has the link. Both leave the list without being
        // released again.
        if (node.state == State::Free || node.parent != TweenNode::kNone) return true;
        if (node.state == State::Active) return false;
        Release(index);
        return true;
    };
    std::erase_if(mActive, retire);
    // A tween that was created and then ended or nested within the same Update never reaches
    // mActive.
    for (uint32_t index : mAdded)
        if (!retire(index)) mActive.push_back(index);
    mAdded.clear();
}

// ---- public operations -------------------------------------------------------

Tween TweenManager::CreateTween(TweenTarget target, float duration, const GameObject* owner) {
    const uint32_t index = Allocate(Kind::Tweener, owner);
    TweenNode& node = mNodes[index];
    node.duration = std::max(0.0f, duration);
    node.target = std::move(target);
    return Tween(this, index, node.generation);
}

Sequence TweenManager::CreateSequence(const GameObject* owner) {
    const uint32_t index = Allocate(Kind::Sequence, owner);
    return Sequence(this, index, mNodes[index].generation);
}

void TweenManager::Update(float deltaSeconds) {
    if (mUpdating) {
        Orvane::OrvaneLog::LogWarning("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    if (mActive.empty() && mAdded.empty()) return;
    const double delta = std::max(0.0f, deltaSeconds);
    mUpdating = true;
    // While the depth is above zero, Clear only marks nodes, so the references held during this
    // loop stay usable.
    ++mDepth;
    // New tweens go to mAdded meanwhile, so this list keeps its size.
    for (size_t i = 0; i < mActive.size(); ++i) {
        // This reference is held while callbacks may allocate nodes, so mNodes must keep
        // references valid when it grows.
        TweenNode& node = mNodes[mActive[i]];
        // The state is tested on arrival because an earlier tween's callback may have ended or
        // nested this one in the same frame.
        if (node.state != State::Active || node.parent != TweenNode::kNone || node.paused) continue;
        Advance(node, delta);
    }
    --mDepth;
    mUpdating = false;
    Compact();
}

void TweenManager::KillAll(bool complete) {
    // Callbacks may add tweens; those are left running.
    const size_t active = mActive.size();
    const size_t added = mAdded.size();
    // The lists are read by index because a callback that adds a tween may make the vector
    // reallocate.
    for (size_t i = 0; i < active; ++i)
        if (IsTopLevelActive(mActive[i])) KillNode(mActive[i], complete);
    for (size_t i = 0; i < added; ++i)
        if (IsTopLevelActive(mAdded[i])) KillNode(mAdded[i], complete);
}

int TweenManager::KillTweensOf(const GameObject* owner, bool complete) {
    if (owner == nullptr) return 0;
    int killed = 0;
    auto killOwned = [&](std::vector<uint32_t>& list, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const uint32_t index = list[i];
            // One match anywhere in a tree ends the whole tree and counts once: a sequence with
            // three tweens of this owner adds 1.
            if (!IsTopLevelActive(index) || !TreeHasOwner(mNodes[index], owner)) continue;
            KillNode(index, complete);
            ++killed;
        }
    };
    killOwned(mActive, mActive.size());
    killOwned(mAdded, mAdded.size());
    return killed;
}

bool TweenManager::IsTweening(const GameObject* owner) const {
    if (owner == nullptr) return false;
    for (const auto* list : {&mActive, &mAdded})
        for (uint32_t index : *list)
            if (IsTopLevelActive(index) && TreeHasOwner(mNodes[index], owner)) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (uint32_t index : mActive) count += IsTopLevelActive(index) ? 1 : 0;
    for (uint32_t index : mAdded) count += IsTopLevelActive(index) ? 1 : 0;
    return count;
}

// Runs neither OnComplete nor OnKill. When called from a callback, the marked nodes stay in their
// lists until the next Compact.
void TweenManager::Clear() {
    if (mDepth > 0) {
        // Nodes are in use up the call stack: end them now, free them later.
        for (uint32_t index : mActive) SetTreeState(mNodes[index], State::Killed);
        for (uint32_t index : mAdded) SetTreeState(mNodes[index], State::Killed);
        return;
    }
    for (uint32_t index = 0; index < mNodes.size(); ++index) Release(index);
    mActive.clear();
    mAdded.clear();
}

// The killed node keeps its slot until the next Compact, so the caller may still hold references
// to it.
void TweenManager::KillNode(uint32_t index, bool complete) {
    TweenNode& node = mNodes[index];
    if (node.state != State::Active) return;
    if (node.parent != TweenNode::kNone) {
        Orvane::OrvaneLog::LogWarning("A tween inside a sequence cannot be killed on its own; kill the sequence");
        return;
    }
    if (complete) {
        CompleteNode(index);
        return;
    }
    ++mDepth;  // an OnKill that clears the manager must not free this tree under us
    // Marked before the callbacks run, so a Kill or Complete from inside an OnKill finds the tree
    // already ended.
    SetTreeState(node, State::Killed);
    RunKillCallbacks(node);
    --mDepth;
}

void TweenManager::CompleteNode(uint32_t index) {
    TweenNode& node = mNodes[index];
    if (node.state != State::Active) return;
    if (node.parent != TweenNode::kNone) {
        Orvane::OrvaneLog::LogWarning("A tween inside a sequence cannot be completed on its own; complete the sequence");
        return;
    }
    if (node.busy) {
        // Called from one of its own callbacks: finish once that returns.
        node.completeRequested = true;
        return;
    }
    RunToEnd(node);
}

// ---- timeline ----------------------------------------------------------------

void TweenManager::Advance(TweenNode& node, double deltaSeconds) {
    // Checked before anything moves: one dead owner, even of a nested tween, ends the whole tree
    // without callbacks.
    if (!TreeOwnersAlive(node)) {
        Drop(node);
        return;
    }
    node.busy = true;
    // Clamped so that a long frame lands on the end: from 0.9 with a delta of 0.5, a tween of full
    // length 1.0 goes to 1.0.
    const double target = std::min(node.position + deltaSeconds, node.FullLength());
    bool running = Goto(node, node, target);
    // A callback during the first move may have asked for completion; now that it has returned,
    // the jump to the end can be made.
    if (running && node.completeRequested) running = Goto(node, node, EndPosition(node));
    if (running && (node.completeRequested || target >= node.FullLength())) Finish(node);
    node.busy = false;
}

void TweenManager::RunToEnd(TweenNode& node) {
    if (!TreeOwnersAlive(node)) {
        Drop(node);
        return;
    }
    // Complete can arrive outside Update, so the depth is raised here too, for the callbacks
    // below.
    ++mDepth;
    node.busy = true;
    if (Goto(node, node, EndPosition(node))) Finish(node);
    node.busy = false;
    --mDepth;
}

double TweenManager::EndPosition(TweenNode& node) {
    if (node.IsEndless()) {
        // An endless tween ends where its current loop ends: that loop becomes its last.
        const double played = std::max(0.0, node.position - node.delay);
        // With delay 0.5, duration 2 and position 5.5, played is 5 and two loops are done, so
        // loops becomes 3. Exactly on a boundary, the loop just beginning counts as the current
        // one.
        const double loopsDone = node.duration > 0 ? std::floor(played / node.duration) : 0;
        // The cap keeps the value within int when a tiny duration gives a huge loop count.
        node.loops = static_cast<int>(std::min(loopsDone + 1, 1e9));
    }
    return node.FullLength();
}

bool TweenManager::Goto(TweenNode& root, TweenNode& node, double position) {
    // Moving back before the end lets the node finish again, so its sequence will run its
    // OnComplete once more.
    if (position < node.FullLength()) node.passDone = false;
    return node.kind == Kind::Sequence ? GotoSequence(root, node, position) : GotoTweener(root, node, position);
}

bool TweenManager::GotoTweener(TweenNode& root, TweenNode& node, double position) {
    node.position = position;
    if (position < node.delay) {
        // Nothing has been captured yet, so there is no start value to show.
        if (!node.started) return true;
        position = node.delay;  // rewound into its delay: it shows its start
    }
    if (!node.OwnerAlive()) return Drop(root);
    if (!node.started) {
        // Captured when play first reaches the tween, not at creation, so it starts from the value
        // the property has by then. Rewinding leaves started set, so later loops reuse the same
        // start.
        node.target.Capture();
        node.started = true;
        Invoke(node.onStart);
        if (root.state != State::Active) return false;
        // OnStart may have destroyed the owner, and Apply would then write to a dead object.
        if (!node.OwnerAlive()) return Drop(root);
    }
    node.target.Apply(Eased(node, Progress(node, position - node.delay)));
    Invoke(node.onUpdate);
    return root.state == State::Active;
}

bool TweenManager::GotoSequence(TweenNode& root, TweenNode& node, double position) {
    double previous = node.position;
    node.position = position;
    if (!node.started) {
        if (position < node.delay) return true;
        node.started = true;
        node.freshPass = true;
        // Counting starts at the end of the delay: with delay 1 and a first move to 1.25, the
        // steps play from 0 to 0.25.
        previous = node.delay;
        Invoke(node.onStart);
        if (root.state != State::Active) return false;
    }
    const double from = std::max(0.0, previous - node.delay);
    const double to = std::max(0.0, position - node.delay);
    // Time runs backward when a parent rewinds this sequence or plays its own yoyo return.
    const bool played = to >= from ? PlayForward(root, node, from, to) : PlayBackward(root, node, from, to);
    if (!played) return false;
    Invoke(node.onUpdate);
    return root.state == State::Active;
}

std::pair<int64_t, double> TweenManager::SplitLoops(const TweenNode& node, double time) const {
    const double length = node.duration;
    // All loops of a zero-length node are over at once, so it stands at the end of its last one.
    if (length <= 0) return {node.IsEndless() ? 0 : node.loops - 1, length};
    // The very end belongs to the last loop. With duration 2 and 3 loops, time 5 gives loop 2 at
    // 1, and time 6 gives loop 2 at 2, not loop 3 at 0.
    if (!node.IsEndless() && time >= length * node.loops) return {node.loops - 1, length};
    const auto loop = static_cast<int64_t>(std::floor(time / length));
    return {loop, time - static_cast<double>(loop) * length};
}

// Plays each loop crossed in full, so a long frame skips no callbacks. With duration 2, going from
// 1.5 to 4.5 renders 1.5 to 2, 0 to 2, then 0 to 0.5.
bool TweenManager::PlayForward(TweenNode& root, TweenNode& node, double from, double to) {
    const auto [firstLoop, firstTime] = SplitLoops(node, from);
    const auto [lastLoop, lastTime] = SplitLoops(node, to);
    for (int64_t loop = firstLoop;; ++loop) {
        if (loop != firstLoop && !BeginPass(root, node)) return false;
        const double start = loop == firstLoop ? firstTime : 0;
        const double end = loop == lastLoop ? lastTime : node.duration;
        if (!RenderPass(root, node, loop, start, end)) return false;
        if (loop >= lastLoop) return true;
    }
}

bool TweenManager::PlayBackward(TweenNode& root, TweenNode& node, double from, double to) {
    const auto [firstLoop, firstTime] = SplitLoops(node, from);
    const auto [lastLoop, lastTime] = SplitLoops(node, to);
    for (int64_t loop = firstLoop;; --loop) {
        // Passes after the first enter at the loop's end and run down towards 0.
        const double start = loop == firstLoop ? firstTime : node.duration;
        const double end = loop == lastLoop ? lastTime : 0;
        if (!RenderPass(root, node, loop, start, end)) return false;
        if (loop <= lastLoop) return true;
    }
}

bool TweenManager::BeginPass(TweenNode& root, TweenNode& node) {
    if (node.loopType == LoopType::Yoyo) {
        // The turn-around point's callbacks ran as the last pass arrived there.
        node.freshPass = false;
        return true;
    }
    node.freshPass = true;
    return Rewind(root, node);
}

bool TweenManager::RenderPass(TweenNode& root, TweenNode& node, int64_t loop, double from, double to) {
    // Odd yoyo loops mirror their times: with duration 2, local 0 to 0.5 becomes 2 to 1.5 and is
    // rendered backward.
    const bool reversed = node.loopType == LoopType::Yoyo && loop % 2 != 0;
    if (reversed) {
        from = node.duration - from;
        to = node.duration - to;
    }
    // Forward spans leave out their starting moment so that consecutive frames do not repeat a
    // callback. A fresh pass includes it once, or a callback at time 0 would not run.
    const bool includeFrom = node.freshPass;
    node.freshPass = false;
    return to >= from ? RenderSpanForward(root, node, from, to, includeFrom)
                      : RenderSpanBackward(root, node, from, to);
}

bool TweenManager::RenderSpanForward(TweenNode& root, TweenNode& node, double from, double to, bool includeFrom) {
    // Steps are in time order, so a tween queued behind another starts from
    // the value the earlier one ended on.
    for (size_t i = 0; i < node.items.size(); ++i) {
        TweenNode::Item& item = node.items[i];
        if (item.time > to) break;
        if (item.child == TweenNode::kNone) {
            if (item.time > from || (includeFrom && item.time == from)) {
                Invoke(item.callback);
                if (root.state != State::Active) return false;
            }
            continue;
        }
        TweenNode& child = mNodes[item.child];
        // Applying a finished child again would overwrite what later steps have since written to
        // the same property.
        if (child.passDone) continue;
        const double length = child.FullLength();
        // A child placed at 1.0 with length 0.5 gets 0.5 when the sequence reaches 1.8, so it
        // lands on its end even if the frame overshoots.
        const double target = std::min(to - item.time, length);
        if (!Goto(root, child, target)) return false;
        if (target >= length) {
            child.passDone = true;
            if (mSilent == 0) Invoke(child.onComplete);
            if (root.state != State::Active) return false;
        }
    }
    return true;
}

bool TweenManager::RenderSpanBackward(TweenNode& root, TweenNode& node, double from, double to) {
    // Reverse order lets the earliest step write last, so its value is the one left standing.
    for (size_t i = node.items.size(); i-- > 0;) {
        TweenNode::Item& item = node.items[i];
        if (item.child == TweenNode::kNone) {
            // The span includes to but not from, the mirror of the forward rule, so a callback at
            // the yoyo turning point runs once.
            if (item.time >= to && item.time < from) {
                Invoke(item.callback);
                if (root.state != State::Active) return false;
            }
            continue;
        }
        TweenNode& child = mNodes[item.child];
        if (to <= item.time) child.passDone = false;  // back at or before its start
        if (!child.started) continue;
        const double target = std::clamp(to - item.time, 0.0, child.FullLength());
        // A child that lies wholly before the new time is already at its end, and moving it would
        // only repeat its OnUpdate.
        if (target == child.position) continue;
        if (!Goto(root, child, target)) return false;
    }
    return true;
}

bool TweenManager::Rewind(TweenNode& root, TweenNode& node) {
    // Later steps first, so the earliest tween of a property leaves its start.
    ++mSilent;
    bool running = true;
    for (size_t i = node.items.size(); running && i-- > 0;) {
        const uint32_t index = node.items[i].child;
        if (index == TweenNode::kNone || !mNodes[index].started) continue;
        running = Goto(root, mNodes[index], 0);
        // Goto clears this only for positions below the full length, which 0 is not for a
        // zero-length child.
        mNodes[index].passDone = false;
        // Has to follow Goto, since rendering a pass uses up freshPass.
        MarkFresh(mNodes[index]);
    }
    --mSilent;
    return running;
}

void TweenManager::MarkFresh(TweenNode& node) {
    if (node.kind != Kind::Sequence) return;
    node.freshPass = true;
    for (const TweenNode::Item& item : node.items)
        if (item.child != TweenNode::kNone) MarkFresh(mNodes[item.child]);
}

float TweenManager::Progress(const TweenNode& node, double time) const {
    const auto [loop, local] = SplitLoops(node, time);
    // A zero-length tween shows its end value straight away.
    float t = node.duration > 0 ? static_cast<float>(local / node.duration) : 1.0f;
    // Mirrored before easing, so the return retraces the same curve. With duration 2, time 2.5 is
    // loop 1 at 0.25 and gives 0.75.
    if (node.loopType == LoopType::Yoyo && loop % 2 != 0) t = 1 - t;
    return t;
}

float TweenManager::Eased(const TweenNode& node, float t) const {
    return node.useCurve ? node.curve.EvaluateNormalized(t) : EvaluateEase(node.ease, t);
}

// ---- endings -----------------------------------------------------------------

void TweenManager::Finish(TweenNode& node) {
    // Inactive before OnComplete runs, so a Kill or Complete inside it is a no-op.
    SetTreeState(node, State::Completed);
    // Only the root's OnComplete runs here; those of its children ran as the sequence passed their
    // ends.
    InvokeOnce(node.onComplete);
    RunKillCallbacks(node);
}

// Ends the tree without any callbacks. The constant false lets Goto's steps return it directly as
// their "root has ended" answer.
bool TweenManager::Drop(TweenNode& root) {
    SetTreeState(root, State::Killed);
    return false;
}

void TweenManager::SetTreeState(TweenNode& node, State state) {
    // The first ending stands: a Clear inside OnComplete does not turn Completed into Killed.
    if (node.state != State::Active) return;
    node.state = state;
    for (const TweenNode::Item& item : node.items)
        if (item.child != TweenNode::kNone) SetTreeState(mNodes[item.child], state);
}

// Children's OnKill callbacks run before their sequence's own.
void TweenManager::RunKillCallbacks(TweenNode& node) {
    for (const TweenNode::Item& item : node.items)
        if (item.child != TweenNode::kNone) RunKillCallbacks(mNodes[item.child]);
    InvokeOnce(node.onKill);
}

bool TweenManager::TreeOwnersAlive(const TweenNode& node) const {
    if (!node.OwnerAlive()) return false;
    for (const TweenNode::Item& item : node.items)
        if (item.child != TweenNode::kNone && !TreeOwnersAlive(mNodes[item.child])) return false;
    return true;
}

bool TweenManager::TreeHasOwner(const TweenNode& node, const GameObject* owner) const {
    // A dead owner's address may be reused, so only live owners compare.
    if (node.hasOwner && node.owner == owner && !node.ownerLife.expired()) return true;
    for (const TweenNode::Item& item : node.items)
        if (item.child != TweenNode::kNone && TreeHasOwner(mNodes[item.child], owner)) return true;
    return false;
}

// ---- callbacks ---------------------------------------------------------------

void TweenManager::Invoke(std::function<void()>& callback) {
    if (!callback || mSilent > 0) return;
    // Held aside while it runs, so a callback that replaces itself (or its
    // tween's other callbacks) does not destroy the function being run.
    std::function<void()> running = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // test after the call to be reliable.
    callback = nullptr;
    running();
    // Put back for the next run unless the callback installed a replacement.
    if (!callback) callback = std::move(running);
}

// The function is not put back, so a second ending finds nothing to run.
void TweenManager::InvokeOnce(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
}

}  // namespace Engine
