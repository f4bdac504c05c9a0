#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class ScrollRect;
class World;

// The object of the topmost raycast target under `point` (the one drawn last), on active
// objects with enabled graphics, outside canvas groups that let the pointer through, and within
// the viewports that clip it; null when the point hits nothing.
GameObject* RaycastUi(const World& world, Vec2 point);

// The active, enabled scroll view drawn last (on top); null when there is none.
ScrollRect* TopmostScrollRect(const World& world);

}  // namespace engine
