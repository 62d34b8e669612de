/*
 * Builds a timeline by writing steps into the sequence's node, which is held by its TweenManager.
 * Tweens and callbacks pass the EditableNode check, are inserted in time order and push the node's
 * duration out when they end later. Append reads that duration as its start time, while Join reads
 * the start of the tween added last, so the order of calls shapes the result. The settings at the
 * end forward to Tween and return the Sequence, so that building calls can follow them in a chain.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/OrvaneLog.h"
#include "engine/TweenManager.h"

namespace Engine {

namespace {

// Keeps the steps in time order; a step added at the same time as earlier
// ones goes after them.
void InsertItem(TweenNode& sequence, TweenNode::Item item) {
    // Relies on the items being sorted already. With steps at 0, 1, 1 and 2, a new one at 1 lands
    // just before the 2.
    auto later = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.time,
                                  [](double time, const TweenNode::Item& other) { return time < other.time; });
    sequence.items.insert(later, std::move(item));
}

}  // namespace

Sequence Sequence::Create(const GameObject* owner) { return TweenManager::Main().CreateSequence(owner); }

TweenNode* Sequence::EditableNode(const char* operation) const {
    TweenNode* node = Node();
    // A handle without a node is refused silently; the refusals below log a warning.
    if (node == nullptr) return nullptr;
    if (node->state != TweenNode::State::Active || node->started || node->position > 0 ||
        node->parent != TweenNode::kNone) {
        Orvane::OrvaneLog::LogWarning("Sequence::", operation,
                                      ": the sequence has started, ended or been nested; the step is ignored");
        return nullptr;
    }
    return node;
}

bool Sequence::AcceptsChild(const TweenNode& sequence, const Tween& child) const {
    // Steps store only the child's index, which has meaning only within this manager.
    if (child.mManager != mManager) return false;
    const TweenNode* node = child.Node();
    if (node == nullptr || node->state != TweenNode::State::Active) return false;
    if (node->started || node->position > 0 || node->parent != TweenNode::kNone) return false;
    // A sequence cannot hold itself, directly or through a sequence inside it.
    if (node == &sequence) return false;
    for (uint32_t up = sequence.parent; up != TweenNode::kNone; up = mManager->NodeAt(up).parent)
        if (&mManager->NodeAt(up) == node) return false;
    return true;
}

void Sequence::AddTween(double at, const Tween& tween, const char* operation) {
    TweenNode* sequence = EditableNode(operation);
    if (sequence == nullptr) return;
    if (!AcceptsChild(*sequence, tween)) {
        Orvane::OrvaneLog::LogWarning("Sequence::", operation,
                                      ": the tween has ended, started or belongs to a sequence already; ignored");
        return;
    }
    TweenNode& child = mManager->NodeAt(tween.mIndex);
    if (child.IsEndless()) {
        Orvane::OrvaneLog::LogWarning("Sequence::", operation, ": an endless tween plays once inside a sequence");
        // Must happen before FullLength is read below, so that the sequence's duration is worked
        // out from a single play.
        child.loops = 1;
    }
    // Marks the child as taken: from here AcceptsChild refuses to add it again, and EditableNode
    // refuses new steps if it is itself a sequence.
    child.parent = mIndex;
    at = std::max(0.0, at);
    InsertItem(*sequence, {at, tween.mIndex, nullptr});
    // A step inside the current length leaves the end alone: with a duration of 3, a 1-second
    // tween at 1 keeps 3, while one at 2.5 makes it 3.5.
    sequence->duration = std::max(sequence->duration, at + child.FullLength());
    // This is the start of the tween added last, not of the latest one in time, so a Join after
    // Insert at 1 also starts at 1.
    sequence->lastTweenTime = at;
}

// Leaves lastTweenTime untouched, so a Join after a callback still pairs with the last tween. An
// empty function is dropped without a warning. A callback past the end extends the duration, and
// the next Append starts there.
void Sequence::AddCallback(double at, std::function<void()> callback, const char* operation) {
    TweenNode* sequence = EditableNode(operation);
    if (sequence == nullptr || !callback) return;
    at = std::max(0.0, at);
    InsertItem(*sequence, {at, TweenNode::kNone, std::move(callback)});
    sequence->duration = std::max(sequence->duration, at);
}

Sequence& Sequence::Append(Tween tween) {
    if (const TweenNode* node = Node()) AddTween(node->duration, tween, "Append");
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (const TweenNode* node = Node()) AddTween(node->lastTweenTime, tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    AddTween(atSeconds, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A wait has no item of its own; only the end moves. A following Join therefore still starts
    // with the previous tween, not after the wait. Negative lengths count as 0.
    if (TweenNode* node = EditableNode("AppendInterval")) node->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenNode* node = EditableNode("PrependInterval");
    if (node == nullptr) return *this;
    const double shift = std::max(0.0f, seconds);
    // One equal shift for every item keeps them sorted, so none needs inserting again. Steps at 0
    // and 1 with a duration of 3, shifted by 0.5, become 0.5 and 1.5 with a duration of 3.5.
    // lastTweenTime moves along so that Join stays aligned.
    for (TweenNode::Item& item : node->items) item.time += shift;
    node->duration += shift;
    node->lastTweenTime += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const TweenNode* node = Node()) AddCallback(node->duration, std::move(callback), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    AddCallback(atSeconds, std::move(callback), "InsertCallback");
    return *this;
}

// Unlike the step methods, this and the settings below make no EditableNode check; what a started
// tween accepts is left to Tween.
Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetOwner(const GameObject* owner) {
    Tween::SetOwner(owner);
    return *this;
}

Sequence& Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnKill(std::function<void()> callback) {
    Tween::OnKill(std::move(callback));
    return *this;
}

}  // namespace Engine
