/*
 * Turns the stored level into generator weights and asks the view on the same object for a board.
 * Completion and reload events move the level by one and reapply the weights. GetGrid reapplies
 * them as well, so a board follows the level stored at that moment.
 */
#include "game/level/LevelSettings.h"

#include <algorithm>

#include "engine/io/KeyValueStore.h"
#include "game/data/PrefsController.h"
#include "game/level/ViewSimpleLevel.h"

namespace numbers {

int LevelSettings::CurrentComplexityLevel() {
    currentComplexityLevel = engine::KeyValueStore::Get().GetInt(kKey, 0);
    return currentComplexityLevel;
}

void LevelSettings::SetCurrentComplexityLevel(int value) {
    // PreviousLevel at level 0 passes -1, which stays 0 here.
    currentComplexityLevel = std::max(0, value);
    engine::KeyValueStore::Get().SetInt(kKey, currentComplexityLevel);
}

void LevelSettings::NextLevel() {
    SetCurrentComplexityLevel(CurrentComplexityLevel() + 1);
    Init();
}

void LevelSettings::PreviousLevel() {
    SetCurrentComplexityLevel(CurrentComplexityLevel() - 1);
    Init();
}

void LevelSettings::Awake() {
    if (!eventBusSo) {
        return;
    }
    // The bus outlives scenes; these handlers go with this component.
    eventBusSo->OnComplete.Subscribe(*this, [this] { NextLevel(); });
    eventBusSo->OnReload.Subscribe(*this, [this] { PreviousLevel(); });
}

void LevelSettings::Init() {
    currentLevel = PrefsController::LevelsComplete();
    _viewSimpleLevel = GetComponent<ViewSimpleLevel>();
    if (_viewSimpleLevel == nullptr) {
        return;
    }
    const int level = CurrentComplexityLevel();
    // With maxLevels at 15, level 6 gives 0.4 and level 20 about 1.33, as x is not capped here.
    // The max avoids dividing by zero.
    const float x = static_cast<float>(level) / static_cast<float>(std::max(1, maxLevels));
    const float value = complexity.Evaluate(x);
    float noise = 0.0F;
    // Noise starts past the main range: level 20 with both limits at 15 reads curveRandom at 5/15,
    // about 0.33.
    if (level >= maxLevels) {
        noise = curveRandom.Evaluate(static_cast<float>(level - maxLevels) /
                                     static_cast<float>(std::max(1, maxLevelsRandom)));
    }
    _viewSimpleLevel->SetComplexity(value, x, noise);
}

std::vector<int> LevelSettings::GetGrid() {
    Init();
    if (_viewSimpleLevel == nullptr) {
        return {};
    }
    return _viewSimpleLevel->GetGrid();
}

}  // namespace numbers
