#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/level/LevelWeights.h"

namespace numbers {

// Turns a complexity into the generator's weights and runs the generator.
class ViewSimpleLevel final : public engine::Component {
  public:
    int seed = 1;  // kept for the designers; the generator draws from the global source
    std::vector<DataWeightOrientation> weightOrientations;
    DataWeightPair weightPair;
    DataWeightOffset weightOffset;
    float random = 0.0F;

    void SetComplexity(float value, float x, float randomValue);
    // A new board of 27 digits, 1..9, in reading order; the caller keeps it.
    std::vector<int> GetGrid();
    void Init();

  private:
    void SetComplexityPair(float value);
    void SetComplexityOffset(float value);
    void SetComplexityOrientation(float value);
};

}  // namespace numbers
