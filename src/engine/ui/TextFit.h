#pragma once

#include <string>
#include <string_view>

namespace engine {

// How wide a line of text is at a size: what a renderer knows of its font. Sizes and widths
// are in the same units (device pixels in a window, screen units headless).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // One line: `line` holds no line break.
    virtual float LineWidth(std::string_view line, float size) = 0;
    virtual float LineHeight(float size) = 0;
};

// Where a text ended up in its box: the size it is drawn at, and its lines joined by '\n'.
struct FittedText {
    std::string text;
    float size = 0.0F;
    int lines = 1;
    float width = 0.0F;  // of the widest line
    float height = 0.0F;
};

// The smallest size a label may shrink to before it wraps: still legible, and never larger
// than the label's own size.
float MinimumTextSize(float size);

// The space kept free on each side of a line, so a caption never touches its pill's rounded end.
float TextInnerMargin(float boxWidth, float boxHeight);

// Fits `text` into a box: at `size` when every line fits, else shrunk as far as `minSize` to stay
// on its lines, else wrapped on word boundaries at `minSize`; a word wider than the box on its
// own, or lines taller than the box, shrink it further rather than spill out. A box with room
// for three lines at `size` holds a paragraph: there the text wraps at the largest size whose
// lines fit, unless shrinking onto its own lines loses less than a seventh of the size.
FittedText FitText(std::string_view text, float size, float minSize, float boxWidth,
                   float boxHeight, TextMeasurer& measure);

}  // namespace engine
