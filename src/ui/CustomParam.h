#pragma once

#include "app/MonoSingleton.h"
#include "engine/Math.h"
#include "ui/AnimationParam.h"

namespace Orvane::UI {

// Display parameters of the running game: the standard window animations,
// the screen's shape and how the game was launched. It lives on its own
// object for the whole run.
class CustomParam : public MonoSingleton<CustomParam> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    AnimationParam windowFadeToParam;
    AnimationParam windowZoomInParam;
    AnimationParam postCardZoomInParam;
    float screenRatio = 0;  // screen height / width
    bool isNotchScreen = false;
    bool fromNotificationClickLaunch = false;
    // The system navigation bar's height in pixels (none on a desktop).
    float navigationBarHeight = 0;

    // Sets up the standard animations and the screen's shape. A desktop
    // screen has no notch; the platform bridge answers for phones.
    void OnSingletonCreate() override;

    // The screen size in pixels; recomputes screenRatio. The safe area
    // follows unless set on its own (a phone with a notch).
    void SetScreenSize(Engine::Vec2 pixels);
    Engine::Vec2 GetScreenSize() const { return mScreenSize; }
    // The part of the screen free of notches and rounded corners, in pixels
    // with y growing upwards.
    void SetSafeArea(Engine::Rect area) { mSafeArea = area; }
    Engine::Rect GetSafeArea() const { return mSafeArea; }

    // A zoom that overshoots slightly and settles at 1, and a plain fade.
    static AnimationParam DefaultZoomIn(float duration);
    static AnimationParam DefaultFade(float duration);

private:
    Engine::Vec2 mScreenSize{1080, 1920};
    Engine::Rect mSafeArea{0, 0, 1080, 1920};
};

}  // namespace Orvane::UI
