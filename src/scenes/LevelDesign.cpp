#include "scenes/LevelDesign.h"

#include "game/level/LevelSettings.h"
#include "game/level/ViewSimpleLevel.h"

namespace scenes {

// Positions are complexity level / 15: 1 is level 15, 4 is level 60. Past the last key each
// curve holds its last value.

engine::AnimationCurve LevelDesign::Complexity() {
    // 0.1: nine partners in ten are equal digits; 0.5: even; 0.85: mostly sums to ten.
    return engine::AnimationCurve::Linear(
        {{0.0F, 0.1F}, {0.4F, 0.3F}, {1.0F, 0.6F}, {2.0F, 0.72F}, {4.0F, 0.85F}, {8.0F, 0.92F}});
}

engine::AnimationCurve LevelDesign::CurveRandom() {
    // From level 15 on: 2 % noise, 5 % at level 30, at most 12 %.
    return engine::AnimationCurve::Linear(
        {{0.0F, 0.02F}, {1.0F, 0.05F}, {3.0F, 0.09F}, {6.0F, 0.12F}});
}

engine::AnimationCurve LevelDesign::CurveOffsetZero() {
    // The partner right next to the first cell: the only choice early on, never below 0.3.
    return engine::AnimationCurve::Linear(
        {{0.0F, 1.0F}, {1.0F, 0.55F}, {3.0F, 0.35F}, {6.0F, 0.3F}});
}

engine::AnimationCurve LevelDesign::CurveOffsetOne() {
    return engine::AnimationCurve::Linear({{0.0F, 0.1F}, {1.0F, 0.8F}, {3.0F, 1.0F}, {6.0F, 1.1F}});
}

engine::AnimationCurve LevelDesign::CurveOffsetTwo() {
    return engine::AnimationCurve::Linear(
        {{0.0F, 0.02F}, {1.0F, 0.5F}, {3.0F, 1.0F}, {6.0F, 1.3F}});
}

void LevelDesign::Apply(numbers::LevelSettings& settings, numbers::ViewSimpleLevel& view) {
    settings.complexity = Complexity();
    settings.curveRandom = CurveRandom();
    settings.maxLevels = kMaxLevels;
    settings.maxLevelsRandom = kMaxLevelsRandom;
    view.weightOffset.curveOffsetZero = CurveOffsetZero();
    view.weightOffset.curveOffsetOne = CurveOffsetOne();
    view.weightOffset.curveOffsetTwo = CurveOffsetTwo();
}

}  // namespace scenes
