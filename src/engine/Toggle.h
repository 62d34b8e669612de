#pragma once

#include "engine/Component.h"
#include "engine/Subject.h"
#include "engine/TapHandler.h"

namespace Engine {

class GameObject;

// An on/off switch: a tap flips it and sends the new value. The optional
// graphic object is shown while the toggle is on (a check mark, a knob).
class Toggle : public Component, public TapHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other)
        : Component(other), interactable(other.interactable), mIsOn(other.mIsOn) {}

    bool interactable = true;
    // Path (relative to the toggle's object) of the object shown while on.
    std::string graphicPath;

    bool GetIsOn() const { return mIsOn; }
    // Sets the value; subscribers hear of it only when it changed.
    void SetIsOn(bool on);
    // Sets the value without telling anyone (for refreshing a screen).
    void SetIsOnWithoutNotify(bool on);

    Subject<bool>& OnValueChanged() { return mOnValueChanged; }

    bool IsInteractable() const override { return interactable; }
    void OnTap() override {
        if (interactable) SetIsOn(!mIsOn);
    }
    void OnEnable() override { RefreshGraphic(); }
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Toggle>(*this);
        copy->graphicPath = graphicPath;
        return copy;
    }

private:
    void RefreshGraphic();

    bool mIsOn = false;
    Subject<bool> mOnValueChanged;
};

}  // namespace Engine
