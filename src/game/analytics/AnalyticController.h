#pragma once

#include "engine/core/Component.h"

namespace numbers::Controllers {

// Reports the game's design events to the analytics service. The senders are static so the
// stored-settings setters and the tutorial can call them directly.
class AnalyticController final : public engine::Component {
  public:
    static void StartGame(float value);
    static void ExitGame(float value);
    static void LevelReload(float value);
    static void LevelComplete(float value);
    static void TutorialStageChange(float value);

    // "ExitGame" with the seconds since the application started; for a scene button.
    void Quit();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace numbers::Controllers
