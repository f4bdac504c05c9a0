#pragma once

#include <tuple>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace numbers {

// The direction from the first cell of a pair to a candidate cell.
enum class OrientationCell { None = 0, Right = 1, Up = 2, Left = 3, Down = 4 };

struct DataWeightOrientation {
    float Weight = 1.0F;
    OrientationCell orientationCell = OrientationCell::None;

    DataWeightOrientation() = default;
    DataWeightOrientation(OrientationCell orientation, float weight)
        : Weight(weight), orientationCell(orientation) {}
};

struct DataWeightPair {
    float weightClone = 1.0F;     // a partner equal to the first digit
    float weightOpposite = 1.0F;  // a partner that sums to 10 with it
};

// Weights of placing the partner 1, 2 or 3 steps from the first cell, from curves over the
// complexity position.
struct DataWeightOffset {
    engine::AnimationCurve curveOffsetZero;
    engine::AnimationCurve curveOffsetOne;
    engine::AnimationCurve curveOffsetTwo;
    float weightOffsetZero = 0.5F;
    float weightOffsetOne = 1.0F;
    float weightOffsetTwo = 1.5F;

    void SetComplexity(float x) {
        weightOffsetZero = curveOffsetZero.Evaluate(x);
        weightOffsetOne = curveOffsetOne.Evaluate(x);
        weightOffsetTwo = curveOffsetTwo.Evaluate(x);
    }
};

}  // namespace numbers
