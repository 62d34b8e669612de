/*
 * Checks the easing functions and the keyframe curve by their numbers. EvaluateEase is tried at
 * its ends for every ease in the list and then at points with known results. AnimationCurve is
 * tried with finite and infinite tangents, with keys out of order, outside its keys and with no
 * keys at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Ease.h"

using namespace Engine;

namespace {

// Kept by hand: an ease missing here skips the test of the ends.
const std::vector<Ease> kAllEases = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EvaluateEase(ease, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        // No jump at either end: the first and last moments stay near the ends
        // (Elastic and Back swing a little past them).
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        // InCirc is steep here: 1e-6 before the end it is still 0.0014 short of 1, so the
        // tolerance has to be much wider than the step in t.
        EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // An Out ease is its In ease turned round, 1 - In(1 - t), so at 0.5 a pair adds up to 1: 0.25
    // and 0.75 for Quad, -0.0876975 and 1.0876975 for Back.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << "t = " << c.t;
    }
}

TEST(AnimationCurveTest, HoldsItsEndValuesOutsideTheKeys) {
    // A key is time, value, incoming tangent, outgoing tangent.
    const AnimationCurve curve{{1, 10, 0, 0}, {2, 20, 0, 0}};
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(2), 20);
    EXPECT_EQ(curve.Evaluate(5), 20);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurveTest, JoinsKeysWithHermiteSegmentsShapedByTheTangents) {
    // Runs from 0 at time 0 to 4 at time 2, a slope of 2. The segment is longer than 1, so its
    // tangents must be scaled by that length for the line to stay straight.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // Slope 2 leaving the first key, flat arriving at the second:
    // h10 * 2 + h01 at s = 0.5 is 0.125 * 2 + 0.5.
    const AnimationCurve shaped{{0, 0, 0, 2}, {1, 1, 0, 0}};
    EXPECT_NEAR(shaped.Evaluate(0.5f), 0.75f, 1e-6f);

    // Three keys: each segment uses its own pair, keys may be given out of order.
    const AnimationCurve peak{{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}};
    EXPECT_NEAR(peak.Evaluate(0.5f), 1.0f, 1e-6f);
    // Sorted, the keys lie at 0, 0.5 and 1. Time 0.25 is halfway through the first segment, where
    // flat tangents give half the rise.
    EXPECT_NEAR(peak.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_NEAR(peak.Evaluate(0.75f), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = INFINITY;
    // The infinite tangent needs a branch of its own, since the Hermite sum would turn it into
    // infinity or NaN.
    const AnimationCurve step{{0, 1, 0, inf}, {1, 5, 0, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, NormalizedTimeSpansTheKeysAndAnEmptyCurveIsLinear) {
    const AnimationCurve curve = AnimationCurve::Linear(2, 0, 4, 1);
    EXPECT_NEAR(curve.EvaluateNormalized(0.25f), 0.25f, 1e-6f);
    EXPECT_EQ(curve.EvaluateNormalized(1), 1);
    // With no keys there is no span to map onto, so the input comes back unchanged, where Evaluate
    // gives 0.
    EXPECT_EQ(AnimationCurve().EvaluateNormalized(0.4f), 0.4f);
}

}  // namespace
