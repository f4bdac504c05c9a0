/*
 * Draws a single shape per call, either the active sprite or a rounded rectangle, and nothing when
 * the effective colour is fully transparent or the rectangle has no area.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/IRenderer.h"

namespace engine {

void Image::Draw(IRenderer& renderer, const Rect& rect) {
    const Color paint = EffectiveColor();
    if (paint.a <= 0.0F || rect.width <= 0.0F || rect.height <= 0.0F) {
        return;
    }
    const std::string& name = activeSprite();
    if (!name.empty()) {
        renderer.DrawImage(name, rect, paint);
        return;
    }
    const Vec2 scale = drawScale();
    // The smaller axis scale counts, without its sign: radius 8 under a scale of (-2, 1) stays 8.
    const float radius = cornerRadius * std::min(std::abs(scale.x), std::abs(scale.y));
    renderer.FillRoundedRect(rect, radius, paint);
}

}  // namespace engine
