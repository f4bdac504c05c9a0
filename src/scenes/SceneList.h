#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// The scenes of the build, and which one a launch opens: the start-up scene, which waits for
// the ad network and then opens the game scene.
struct SceneList {
    static void Register(engine::SceneManager& scenes);
    static void LoadFirst(engine::SceneManager& scenes);
};

}  // namespace scenes
