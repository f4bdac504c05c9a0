/*
 * Spreads one complexity value over the pair, offset and orientation weights and hands them to a
 * fresh ModelSimpleLevel each time a grid is asked for. The weights stay in the component between
 * calls, so SetComplexity has to run before GetGrid.
 */
#include "game/level/ViewSimpleLevel.h"

#include "game/level/ModelSimpleLevel.h"

namespace numbers {

void ViewSimpleLevel::SetComplexity(float value, float x, float randomValue) {
    SetComplexityPair(value);
    SetComplexityOffset(x);
    SetComplexityOrientation(value);
    random = randomValue;
}

void ViewSimpleLevel::SetComplexityPair(float value) {
    // The two weights add up to 2: a value of 0.25 gives 1.5 here and 0.5 below.
    weightPair.weightClone = 2.0F - 2.0F * value;
    weightPair.weightOpposite = 2.0F * value;
}

void ViewSimpleLevel::SetComplexityOffset(float value) {
    weightOffset.SetComplexity(value);
}

void ViewSimpleLevel::SetComplexityOrientation(float value) {
    weightOrientations = {{OrientationCell::Left, 0.8F},
                          {OrientationCell::Right, 0.8F},
                          {OrientationCell::Up, 1.2F * value},
                          {OrientationCell::Down, 1.2F * value}};
}

std::vector<int> ViewSimpleLevel::GetGrid() {
    ModelSimpleLevel level;
    level.SetWeights(weightOrientations, weightPair, weightOffset, random);
    level.Init();
    level.Print();
    return std::move(level.Grid());
}

void ViewSimpleLevel::Init() {
    GetGrid();
}

}  // namespace numbers
