#pragma once

namespace engine {
class World;
}

namespace scenes {

// The start-up scene (build index 0): the application's container and the ads installer, and
// the game's name while the ad network starts; it loads the game scene once the network is up.
struct StartupScene {
    static constexpr int kBuildIndex = 0;

    static void Build(engine::World& world);
};

}  // namespace scenes
