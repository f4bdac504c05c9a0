#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiKinds.h"

namespace engine {

class IRenderer;

// Something the user interface draws: it has a colour (alpha included) and, when it is a
// raycast target, it catches the pointer for its object.
class Graphic : public Component {
  public:
    static constexpr UiKind kKind = UiKind::Graphic;

    Color color = Color::White();
    bool raycastTarget = true;

    // Draws the graphic into the rectangle its object covers on screen.
    virtual void Draw(IRenderer& renderer, const Rect& rect) = 0;

    // A multiplier on top of `color` that belongs to whoever drives the widget's look (a
    // button's pressed and disabled states). It is kept apart from `color` so that tweens on
    // `color` and state tints never overwrite each other.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // The draw pass's entry: draws with the alpha of the canvas groups above and the object's
    // scale on screen, which Draw reads through EffectiveColor() and drawScale().
    void Render(IRenderer& renderer, const Rect& rect, float inheritedAlpha, Vec2 scale);

  protected:
    // The colour to paint with: color times tint, faded by the canvas groups above.
    Color EffectiveColor() const;
    Vec2 drawScale() const { return drawScale_; }

  private:
    Color tint_ = Color::White();
    float inheritedAlpha_ = 1.0F;
    Vec2 drawScale_{1.0F, 1.0F};
};

}  // namespace engine
