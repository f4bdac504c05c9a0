/*
 * Evaluates easing curves at fixed points, then watches a real tween follow its default curve. The
 * first two tests call Easing::Evaluate directly; the last runs a Float tween in a HeadlessEngine,
 * whose frames call the setter that stores the value under test.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, CurvesHitKnownValues) {
    // OutQuad is 1 - (1 - t)^2, so t = 0.25 gives 1 - 0.5625 = 0.4375.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.3F, 0.3F},
        {Ease::InQuad, 0.5F, 0.25F},
        {Ease::OutQuad, 0.25F, 0.4375F},
        {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::OutQuad, 0.75F, 0.9375F},
        {Ease::InOutQuad, 0.25F, 0.125F},
        {Ease::InOutQuad, 0.75F, 0.875F},
        {Ease::OutCubic, 0.5F, 0.875F},
        {Ease::InOutCubic, 0.25F, 0.0625F},
        {Ease::InOutSine, 0.5F, 0.5F},
        {Ease::InOutSine, 0.25F, 0.1464466F},
        {Ease::InBack, 0.3F, -0.0801995F},  // dips below the start
        {Ease::OutBack, 0.7F, 1.0802F},     // overshoots the end
        {Ease::InOutBack, 0.5F, 0.5F},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(engine::Easing::Evaluate(c.ease, c.t), c.expected, 1e-4)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryCurveStartsAndEndsExactly) {
    // The loop needs enumerators numbered from 0 without gaps, and one placed after InOutBack
    // would not be visited.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(engine::Easing::Evaluate(ease, 0.0F), 0.0F) << e;
        EXPECT_EQ(engine::Easing::Evaluate(ease, 1.0F), 1.0F) << e;
    }
}

TEST(Ease, TweensDefaultToOutQuad) {
    backends::HeadlessEngine host;
    float value = -1.0F;
    engine::Tweens::Float(0.0F, 100.0F, 1.0F, [&](float v) { value = v; });
    // Thirty frames of 1/120 s are 0.25 s of the 1 s tween, and 100 * OutQuad(0.25) is 43.75.
    host.StepFrames(30);  // a quarter of the way
    EXPECT_NEAR(value, 43.75F, 0.01F);
    host.StepFrames(30);
    EXPECT_NEAR(value, 75.0F, 0.01F);
    host.StepFrames(30);
    EXPECT_NEAR(value, 93.75F, 0.01F);
}

}  // namespace
