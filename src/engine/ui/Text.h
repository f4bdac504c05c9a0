#pragma once

#include <string>

#include "engine/platform/IRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line (or lines) of text in its object's rectangle, fitted to it by the renderer: a caption
// shrinks first and wraps only at its smallest legible size; a box with room for three lines
// holds a paragraph, which wraps at a larger size. The font size is in the object's own
// units, so a label grows and shrinks with the scale of the objects above it.
class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 14.0F;
    TextAlign alignment = TextAlign::UpperLeft;

    void Draw(IRenderer& renderer, const Rect& rect) override;
};

}  // namespace engine
