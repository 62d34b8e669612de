#pragma once

#include "engine/Component.h"
#include "engine/Subject.h"
#include "engine/TapHandler.h"
#include "engine/Unit.h"

namespace Engine {

// A tap stream: every tap on the button's object (or a raycast target
// inside it without a handler of its own) is sent to OnClick's subscribers.
class Button : public Component, public TapHandler {
public:
    Button() = default;
    Button(const Button& other) : Component(other), interactable(other.interactable) {}

    bool interactable = true;

    Subject<Unit>& OnClick() { return mOnClick; }
    // true while a finger holds the button down, false when it lets go.
    Subject<bool>& OnPressed() { return mOnPressed; }
    // Sends a tap as if the player made one (used by tests and the scenario runner).
    void Click() { OnTap(); }

    bool IsInteractable() const override { return interactable; }
    void OnTap() override {
        if (interactable) mOnClick.OnNext(Unit{});
    }
    void OnPressChanged(bool pressed) override {
        // A release always gets through, so a button never stays held.
        if (interactable || !pressed) mOnPressed.OnNext(pressed);
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

private:
    Subject<Unit> mOnClick;
    Subject<bool> mOnPressed;
};

}  // namespace Engine
