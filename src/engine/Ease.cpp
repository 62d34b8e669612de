/*
 * Maps a linear time fraction to an eased one with pure functions that share no state.
 * EvaluateEase answers for both ends and beyond, and hands only fractions strictly between 0 and 1
 * to Interior, which picks the formula by enumerator. Short curves stand in the switch itself,
 * while longer or shared ones have helpers above it. The InOut helpers change formula at t = 0.5,
 * where both halves give 0.5, so the curve has no jump.
 */
#include "engine/Ease.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far Back overshoots: with this value OutBack peaks at about 1.1 near t = 0.58, a tenth
// past the end.
constexpr float kBackOvershoot = 1.70158f;
// InOutBack halves the height of each part, so it needs a larger constant to overshoot by about
// the same tenth.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Radians per unit of 10 * t: a full swing takes 3 units, or 0.3 of the tween's time.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

// Four arcs of one parabola, each shifted to its own low point. Since n equals d * d, the first
// arc reaches 1 at t = 1 / d; the next starts there at 0.25 + 0.75 = 1, so the pieces join.
// Changing n or d alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

float OutPower(float t, float power) { return 1 - std::pow(1 - t, power); }

float InOutBack(float t) {
    constexpr float c = kBackInOutOvershoot;
    if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2;
    return (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

// The phase 11.125 makes the sine -1 at t = 0.5, so both halves meet at 0.5.
float InOutElastic(float t) {
    const float s = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * s) / 2;
    return std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

float InOutExpo(float t) {
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

float InOutCirc(float t) {
    if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
    return (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}

float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

float Interior(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InBack: return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutBounce(t);
    }
    // Reached only by a value that matches no enumerator, which then behaves as Linear.
    return t;
}

}  // namespace

// Safe to call with any t: the negated comparison also sends NaN to 0.
float EvaluateEase(Ease ease, float t) {
    // The formulas of Expo and Elastic only approach their end points, so the
    // ends are pinned here for every ease.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Interior(ease, t);
}

}  // namespace Engine
