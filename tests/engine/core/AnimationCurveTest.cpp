/*
 * Checks that a curve sorts its keys by time, holds the end values outside them, eases between
 * flat tangents and comes back from JSON with equal keys.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"

namespace {

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsTheEndsOutside) {
    const auto curve = engine::AnimationCurve::Linear({{1.0F, 0.5F}, {0.0F, 0.0F}, {2.0F, 0.5F}});
    struct Case {
        float time;
        float value;
    };
    // Time 0.5 lies halfway from value 0 to 0.5, hence 0.25, although the keys were given out of
    // order.
    for (const Case c : {Case{-3.0F, 0.0F}, Case{0.0F, 0.0F}, Case{0.5F, 0.25F}, Case{1.0F, 0.5F},
                         Case{1.5F, 0.5F}, Case{2.0F, 0.5F}, Case{40.0F, 0.5F}}) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6) << c.time;
    }
}

TEST(AnimationCurve, FlatTangentsEaseInAndOut) {
    // With both slopes zero the segment is 3t² - 2t³, which gives 0.028 at 0.1 and 0.972 at 0.9.
    const engine::AnimationCurve curve({{0.0F, 0.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 0.0F, 0.0F}});
    EXPECT_NEAR(curve.Evaluate(0.5F), 0.5F, 1e-6);
    EXPECT_LT(curve.Evaluate(0.1F), 0.1F);  // smoothstep: slow at the ends
    EXPECT_GT(curve.Evaluate(0.9F), 0.9F);
    // A curve with no keys reads as zero.
    EXPECT_EQ(engine::AnimationCurve().Evaluate(3.0F), 0.0F);
    EXPECT_EQ(engine::AnimationCurve::Constant(2.5F).Evaluate(-1.0F), 2.5F);
}

TEST(AnimationCurve, RoundTripsThroughJson) {
    const auto curve = engine::AnimationCurve::Linear({{0.0F, 1.0F}, {2.0F, 3.0F}});
    const auto text = engine::JsonUtility::ToJson(curve);
    const auto back = engine::JsonUtility::FromJson<engine::AnimationCurve>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->keys(), curve.keys());
}

}  // namespace
