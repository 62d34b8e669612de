/*
 * Evaluates a curve given by keyframes. The constructors sort the keys and AddKey inserts in
 * place, so mKeys stays in time order, which the binary search in Evaluate relies on. Evaluate
 * settles the empty curve and times outside the keys, then hands two neighbouring keys to Segment.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : mKeys(keys) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    const float span = time1 - time0;
    // Two keys at one time have no slope; 0 avoids the division.
    const float slope = span != 0 ? (value1 - value0) / span : 0;
    return AnimationCurve{{time0, value0, 0, slope}, {time1, value1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve{{time0, value0, 0, 0}, {time1, value1, 0, 0}};
}

void AnimationCurve::SortKeys() { std::stable_sort(mKeys.begin(), mKeys.end(), EarlierKey); }

void AnimationCurve::AddKey(const Keyframe& key) {
    mKeys.insert(std::upper_bound(mKeys.begin(), mKeys.end(), key, EarlierKey), key);
}

float AnimationCurve::Segment(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0) return to.value;
    // An infinite tangent would turn the sum below into infinity or NaN, so it is handled first.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time, hence the factor span. From value 0 to 1 with flat tangents,
    // s = 0.25 gives 0.15625.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    Keyframe probe;
    probe.time = time;
    // With keys at 0, 1, 1 and 2 and time 1, next is the key at 2, so the segment starts from the
    // second key at 1.
    const auto next = std::upper_bound(mKeys.begin(), mKeys.end(), probe, EarlierKey);
    return Segment(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateNormalized(float t) const {
    if (mKeys.empty()) return t;
    const float first = mKeys.front().time;
    const float last = mKeys.back().time;
    return Evaluate(first + (last - first) * t);
}

}  // namespace Engine
