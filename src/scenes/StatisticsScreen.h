#pragma once

namespace engine {
class Button;
class GameObject;
class ScreenAnchors;
class World;
}  // namespace engine

namespace scenes {

// The way from the achievements screen to the statistics page, left of its title.
engine::Button& MakeStatisticsButton(engine::GameObject& achievementsScreen,
                                     engine::ScreenAnchors& anchors);

// The statistics page, wired to the button above and back to the achievements, and the clock
// that counts the time played on the game screen. Built after the screens' controller.
void BuildStatistics(engine::World& world, engine::GameObject& canvas,
                     engine::GameObject& gameScreen, engine::GameObject& achievementsScreen,
                     engine::ScreenAnchors& anchors);

}  // namespace scenes
