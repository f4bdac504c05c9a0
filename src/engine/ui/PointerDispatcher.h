#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class World;

// Turns each frame's touches into pointer events on the objects under them, keeping per
// pointer what it hovers, pressed and drags. Per touch and frame:
//   began:  enter (to the newly hovered chain), down (to the first down handler above the hit);
//   moved or still: exit on what it left, enter on what it reached (while the finger is down,
//           so a drag across tiles enters and leaves each), then drag; once the finger has
//           moved dragThreshold from its press, a drag handler above the press (a scroll view)
//           takes the pointer: begin-drag, up to the press target, which can no longer click;
//   ended:  up (to the press target), click (when the click handler under the finger is the
//           press target), end-drag, exit (everything hovered);
//   cancelled: up, end-drag, exit; no click.
// A resting mouse (Input's hover position) gets enter and exit as pointer -1; the mouse wheel
// goes to the scroll handler under the mouse (or the finger), or, with no position known, to
// the topmost scroll view.
class PointerDispatcher {
  public:
    float dragThreshold = 10.0F;

    void Dispatch(World& world, const Input& input);

  private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // deepest first
        Ref<GameObject> press;
        Ref<GameObject> rawPress;
        Ref<GameObject> drag;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void Began(World& world, Pointer& pointer, const Touch& touch);
    void Moved(World& world, Pointer& pointer, const Touch& touch);
    void Lifted(World& world, Pointer& pointer, const Touch& touch, bool cancelled);
    void ProcessDrag(Pointer& pointer);
    void Hover(World& world, const Input& input, bool mouseReported);
    void Scroll(World& world, const Input& input);
    // Exits what the pointer no longer hovers (deepest first), then enters what it newly does
    // (from the target upwards).
    static void SetHovered(Pointer& pointer, GameObject* target);
    // Copies the dispatcher's view of the pointer into the data handlers see.
    static void Sync(Pointer& pointer);

    std::map<int, Pointer> pointers_;
    Pointer hover_;
};

}  // namespace engine
