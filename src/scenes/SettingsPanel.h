#pragma once

namespace engine {
class Button;
class GameObject;
class ScreenAnchors;
}  // namespace engine

namespace scenes {

// The settings panel, over everything else on the canvas and opened by the gear, and the
// high-contrast theme that one of its rows switches.
void BuildSettingsPanel(engine::GameObject& canvas, engine::Button& gear,
                        engine::ScreenAnchors& anchors);

}  // namespace scenes
