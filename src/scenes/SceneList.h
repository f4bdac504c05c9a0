#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// The scenes of the build, and which one a launch opens. The one place that decides the
// start-up path: until the start-up scene that waits for the ad network exists, a launch
// opens the game scene directly.
struct SceneList {
    static void Register(engine::SceneManager& scenes);
    static void LoadFirst(engine::SceneManager& scenes);
};

}  // namespace scenes
