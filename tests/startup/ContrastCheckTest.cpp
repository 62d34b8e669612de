// The contrast ratio of two colours, and texts measured on a drawn screen.

#include <gtest/gtest.h>

#include "startup/ContrastCheck.h"

namespace {

using Brickfold::Scripts::ContrastCheck;

TEST(ContrastCheckTest, RatiosFollowTheRelativeLuminanceFormula) {
    struct Case {
        Engine::Color a, b;
        float ratio;
    };
    // Known pairs: the extremes, the grey that just misses 4.5:1 on white,
    // and two of the game's own colours.
    const Case cases[] = {
        {Engine::Color::White(), Engine::Color::Black(), 21.0f},
        {Engine::Color::Black(), Engine::Color::White(), 21.0f},
        {Engine::Color{0.5f, 0.5f, 0.5f}, Engine::Color{0.5f, 0.5f, 0.5f}, 1.0f},
        {Engine::Color{0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f}, Engine::Color::White(), 4.48f},
        {Engine::Color::White(), Engine::Color{0.16862746f, 0.8156863f, 0.64705884f}, 1.97f},
        {Engine::Color{0.48235294f, 0.47843137f, 0.47843137f}, Engine::Color{0.8f, 0.81f, 0.83f}, 2.74f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ContrastCheck::Ratio(c.a, c.b), c.ratio, 0.01f);
    EXPECT_NEAR(ContrastCheck::RelativeLuminance(Engine::Color{0.02f, 0.02f, 0.02f}), 0.02f / 12.92f, 1e-6f)
        << "the dark end of the sRGB curve is linear";
}

}  // namespace
