#pragma once

#include "engine/core/AnimationCurve.h"

namespace numbers {
class LevelSettings;
class ViewSimpleLevel;
}  // namespace numbers

namespace scenes {

// The difficulty design: how a complexity level turns into generator weights. Level 0 deals
// mostly equal partners close together with no noise; pairs that sum to ten, longer distances
// and columns take over through level 15; after that everything keeps hardening slowly and
// noise creeps in. Every weight the generator may have to use alone stays above 0.
struct LevelDesign {
    static constexpr int kMaxLevels = 15;
    static constexpr int kMaxLevelsRandom = 15;

    static engine::AnimationCurve Complexity();
    static engine::AnimationCurve CurveRandom();
    static engine::AnimationCurve CurveOffsetZero();
    static engine::AnimationCurve CurveOffsetOne();
    static engine::AnimationCurve CurveOffsetTwo();

    static void Apply(numbers::LevelSettings& settings, numbers::ViewSimpleLevel& view);
};

}  // namespace scenes
