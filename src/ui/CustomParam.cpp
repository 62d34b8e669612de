#include "ui/CustomParam.h"

namespace Orvane::UI {

AnimationParam CustomParam::DefaultZoomIn(float duration) {
    // Rises steeply, passes 1 by 8 % at two thirds of the time and settles:
    // the look of an out-back ease, but as a curve that can be tuned by key.
    return {Engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 3.2f}, {0.66f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
            duration};
}

AnimationParam CustomParam::DefaultFade(float duration) {
    return {Engine::AnimationCurve::Linear(0, 0, 1, 1), duration};
}

void CustomParam::OnSingletonCreate() {
    windowZoomInParam = DefaultZoomIn(0.3f);
    windowFadeToParam = DefaultFade(0.2f);
    postCardZoomInParam = DefaultZoomIn(0.4f);
    isNotchScreen = false;
    SetScreenSize(mScreenSize);
}

void CustomParam::SetScreenSize(Engine::Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    mScreenSize = pixels;
    mSafeArea = {0, 0, pixels.x, pixels.y};
    screenRatio = pixels.y / pixels.x;
}

}  // namespace Orvane::UI
