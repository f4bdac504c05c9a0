#pragma once

#include <memory>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "game/scriptables/EventBusSO.h"

namespace numbers {

class ViewSimpleLevel;

// Keeps the stored complexity level (up with each won level, down with each confirmed restart)
// and maps it through the design curves to the generator's weights.
class LevelSettings final : public engine::Component {
  public:
    static constexpr const char* kKey = "LevelSettingsCurrentLevel";

    std::shared_ptr<EventBusSO> eventBusSo;
    engine::AnimationCurve complexity;
    int maxLevels = 15;
    int currentComplexityLevel = 0;
    int currentLevel = 0;
    engine::AnimationCurve curveRandom;
    int maxLevelsRandom = 15;

    int CurrentComplexityLevel();
    // Negative values are stored as 0.
    void SetCurrentComplexityLevel(int value);
    void NextLevel();
    void PreviousLevel();
    // The 27 starting digits of a new board at the current complexity.
    std::vector<int> GetGrid();

    void Awake() override;

  private:
    void Init();

    engine::Ref<ViewSimpleLevel> _viewSimpleLevel;
};

}  // namespace numbers
