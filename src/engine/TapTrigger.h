#pragma once

#include "engine/Component.h"
#include "engine/Subject.h"
#include "engine/TapHandler.h"
#include "engine/Unit.h"

namespace Engine {

// A tap detector for an object that is not a button (an image or a text
// that reacts to taps): every tap that reaches the object is sent to
// OnTapped's subscribers. Unlike a button it has no interactable switch.
class TapTrigger : public Component, public TapHandler {
public:
    TapTrigger() = default;
    TapTrigger(const TapTrigger& other) : Component(other) {}

    Subject<Unit>& OnTapped() { return mOnTapped; }

    bool IsInteractable() const override { return true; }
    void OnTap() override { mOnTapped.OnNext(Unit{}); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TapTrigger>(*this); }

private:
    Subject<Unit> mOnTapped;
};

}  // namespace Engine
