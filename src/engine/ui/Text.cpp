/*
 * Draws a string at its font size times the vertical draw scale, whose sign is dropped so mirrored
 * text keeps a size.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

void Text::Draw(IRenderer& renderer, const Rect& rect) {
    const Color paint = EffectiveColor();
    const float size = fontSize * std::abs(drawScale().y);
    if (text.empty() || paint.a <= 0.0F || size <= 0.0F) {
        return;
    }
    renderer.DrawText(text, rect, size, paint, alignment);
}

}  // namespace engine
