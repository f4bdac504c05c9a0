#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// What a pointer handler learns about the pointer. The dispatcher fills in a fresh copy for
// every call, so a handler may scribble on it without changing what happens next.
struct PointerEventData {
    int pointerId = 0;  // the finger; the mouse is 0 while a button is held, -1 when it hovers
    Vec2 position;
    Vec2 delta;          // movement since the last frame
    Vec2 pressPosition;  // where the pointer went down
    Vec2 scrollDelta;    // for scroll handlers: the wheel, in screen units (y > 0 scrolls down)
    // The object that took the press (the first down handler above the hit, else the first
    // click handler); null once a drag has taken the pointer over.
    Ref<GameObject> pointerPress;
    // The raycast hit at the press, whether or not it handles anything.
    Ref<GameObject> rawPointerPress;
    // The deepest object under the pointer that has had an enter.
    Ref<GameObject> pointerEnter;
    // The object receiving drag events, if any.
    Ref<GameObject> pointerDrag;
    // The raycast hit of this frame.
    Ref<GameObject> hitObject;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
