/*
 * Forwards calls on a handle to the pooled node it names. Node() looks the node up afresh by index
 * and generation, so a handle without a manager, or one whose node has been freed, finds nothing
 * and the call falls through. Setters write straight into the node, while Kill and Complete go
 * through the manager because they run callbacks.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/TweenManager.h"

namespace Engine {

TweenNode* Tween::Node() const { return mManager != nullptr ? mManager->Find(mIndex, mGeneration) : nullptr; }

Tween& Tween::SetDelay(float seconds) {
    if (TweenNode* node = Node()) node->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* node = Node()) {
        node->ease = ease;
        // The last SetEase wins: this flag makes the manager pass over a curve set earlier.
        node->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenNode* node = Node()) {
        node->curve = curve;
        node->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenNode* node = Node()) {
        // Any negative count is stored as -1 and 0 becomes 1, so SetLoops(-5) stores -1 and
        // SetLoops(0) stores 1.
        node->loops = loops < 0 ? -1 : std::max(1, loops);
        node->loopType = type;
    }
    return *this;
}

Tween& Tween::SetOwner(const GameObject* owner) {
    if (TweenNode* node = Node()) {
        node->owner = owner;
        node->hasOwner = owner != nullptr;
        node->ownerLife = owner != nullptr ? owner->GetLifeToken() : std::weak_ptr<void>();
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenNode* node = Node()) node->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenNode* node = Node()) node->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenNode* node = Node()) node->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenNode* node = Node()) node->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Node() != nullptr) mManager->KillNode(mIndex, complete);
}

void Tween::Complete() {
    if (Node() != nullptr) mManager->CompleteNode(mIndex);
}

void Tween::Pause() {
    if (TweenNode* node = Node()) node->paused = true;
}

void Tween::Play() {
    if (TweenNode* node = Node()) node->paused = false;
}

bool Tween::IsActive() const {
    const TweenNode* node = Node();
    // An ended node can still be found until the manager frees it, so finding one is not enough.
    return node != nullptr && node->state == TweenNode::State::Active;
}

bool Tween::IsPlaying() const {
    const TweenNode* node = Node();
    if (node == nullptr || node->state != TweenNode::State::Active) return false;
    // A nested tween plays while its outermost sequence does.
    while (node->parent != TweenNode::kNone) node = &mManager->NodeAt(node->parent);
    // Update tests paused on top-level nodes only, so the outermost flag is the one that counts.
    return !node->paused;
}

float Tween::GetDuration() const {
    const TweenNode* node = Node();
    return node != nullptr ? static_cast<float>(node->duration) : 0.0f;
}

}  // namespace Engine
