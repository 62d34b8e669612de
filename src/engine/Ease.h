#pragma once

namespace Engine {

// The shape of a tween's progress over time: how the linear time fraction
// 0..1 becomes the fraction of the way from the start value to the end value.
// "In" eases start slowly, "Out" eases end slowly, "InOut" do both. Back and
// Elastic overshoot past the end and come back; Bounce bounces off it.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction for a time fraction t (clamped to 0..1). Every ease
// gives exactly 0 at t = 0 and exactly 1 at t = 1, so a tween ends on its
// target value.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
