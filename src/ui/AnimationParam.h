#pragma once

#include "engine/AnimationCurve.h"

namespace Orvane::UI {

// An easing curve and a duration in seconds, for one kind of animation.
struct AnimationParam {
    Engine::AnimationCurve AnimationCurve;
    float Duration = 0;
};

}  // namespace Orvane::UI
