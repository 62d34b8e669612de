#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

// One point of an AnimationCurve: the value at a time, with the slopes the
// curve has as it arrives (inTangent) and as it leaves (outTangent). An
// infinite tangent makes the curve hold its value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time given by keyframes, joined by cubic Hermite segments
// shaped by the keys' tangents. Before the first key the curve keeps the
// first value, after the last key the last value. Tweens use a curve as an
// ease: the tween's time fraction 0..1 is spread over the keys' time range.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (time0, value0) to (time1, value1).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    // Flat at both ends (zero tangents): slow start, slow finish.
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

    // Adds a key in time order (after any key with the same time).
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& GetKeys() const { return mKeys; }
    size_t GetLength() const { return mKeys.size(); }
    bool IsEmpty() const { return mKeys.empty(); }

    // The curve's value at time; 0 for a curve without keys.
    float Evaluate(float time) const;
    // The value at fraction t (0..1) of the way from the first key's time to
    // the last key's time. A curve without keys answers t itself, so a tween
    // given an empty curve still moves evenly to its end.
    float EvaluateNormalized(float t) const;

private:
    void SortKeys();
    static float Segment(const Keyframe& from, const Keyframe& to, float time);

    std::vector<Keyframe> mKeys;
};

}  // namespace Engine
