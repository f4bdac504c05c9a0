#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class IRenderer;

// Something the user interface draws: it has a colour (alpha included) and, when it is a
// raycast target, it catches the pointer for its object.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Draws the graphic into the rectangle its object covers on screen.
    virtual void Draw(IRenderer& renderer, const Rect& rect) = 0;
};

}  // namespace engine
