#pragma once

namespace engine {

class Input;
class IRenderer;
class World;

// The user interface's share of the frame: layout, pointer events and drawing of the tree.
class UiSystem {
  public:
    // Lays out the groups and fitters that changed.
    void Layout(World& world);
    // Sends this frame's pointer events (enter, down, up, click, leave) to their targets.
    void DispatchPointerEvents(World& world, const Input& input);
    void Draw(World& world, IRenderer& renderer);
};

}  // namespace engine
