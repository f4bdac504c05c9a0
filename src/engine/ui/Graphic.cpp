#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Render(IRenderer& renderer, const Rect& rect, float inheritedAlpha, Vec2 scale) {
    inheritedAlpha_ = inheritedAlpha;
    drawScale_ = scale;
    Draw(renderer, rect);
    // A direct Draw call (outside the pass) must not inherit a stale fade.
    inheritedAlpha_ = 1.0F;
    drawScale_ = {1.0F, 1.0F};
}

Color Graphic::EffectiveColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
            color.a * tint_.a * inheritedAlpha_};
}

}  // namespace engine
