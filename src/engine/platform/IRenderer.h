#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, MiddleRight, LowerCenter };

// The one drawing interface: everything above the backends draws through these calls only.
class IRenderer {
  public:
    virtual ~IRenderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void FillRoundedRect(const Rect& rect, float radius, Color color) = 0;
    // A sprite by name (a file under assets/sprites without its extension), tinted by color.
    virtual void DrawImage(std::string_view sprite, const Rect& rect, Color color) = 0;
    virtual void DrawText(std::string_view text, const Rect& rect, float fontSize, Color color,
                          TextAlign align) = 0;
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
};

}  // namespace engine
