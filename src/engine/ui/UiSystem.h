#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

class GameObject;
class Input;
class IRenderer;
class LayoutGroup;
class World;

// The user interface's share of the frame: layout, pointer events and drawing of the tree.
class UiSystem {
  public:
    // What the last Draw did, for tests and benchmarks.
    struct DrawStats {
        std::size_t graphics = 0;  // graphics asked to draw (culled ones are not)
        std::size_t clips = 0;     // viewports pushed
    };

    Color clearColor = Color::Black();

    // Runs the layout groups (and their fitters) that are active and enabled, parents before
    // the groups inside them. Each group skips the work when nothing changed.
    void Layout(World& world);
    // Sends this frame's pointer events (enter, down, up, click, leave, drag, scroll) to their
    // targets.
    void DispatchPointerEvents(World& world, const Input& input);
    // Draws the tree depth first in sibling order between BeginFrame and EndFrame: active,
    // enabled graphics in their screen rectangles, scroll viewports clipping (and culling) what
    // lies in them.
    void Draw(World& world, IRenderer& renderer);

    // The object under a screen point, as the pointer sees it; null when nothing is there.
    static GameObject* Raycast(const World& world, Vec2 point);

    float dragThreshold() const { return pointers_.dragThreshold; }
    void set_dragThreshold(float threshold) { pointers_.dragThreshold = threshold; }
    const DrawStats& lastDrawStats() const { return stats_; }

  private:
    PointerDispatcher pointers_;
    std::vector<std::pair<int, LayoutGroup*>> layoutOrder_;  // reused between frames
    DrawStats stats_;
};

}  // namespace engine
