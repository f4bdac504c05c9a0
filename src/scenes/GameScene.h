#pragma once

namespace engine {
class World;
}

namespace scenes {

// The game scene (build index 1): the board in its scroll view, the bars, the boosters, the
// dialogs, and the controllers that run them.
struct GameScene {
    static constexpr int kBuildIndex = 1;
    static constexpr float kWidth = 540.0F;
    static constexpr float kHeight = 960.0F;
    static constexpr float kCell = 54.0F;
    static constexpr float kSpacing = 3.0F;
    // The board's scroll view: the desktop's haptic nudge finds it by this name.
    static constexpr const char* kBoardName = "Board";

    static void Build(engine::World& world);
};

}  // namespace scenes
