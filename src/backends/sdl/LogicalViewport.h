#pragma once

#include "backends/sdl/PixelRect.h"
#include "engine/core/Math.h"

namespace backends::sdl {

// Where the game's logical screen (540 x 960, taller on a phone's shape, wider on a landscape
// window; see engine::Screen::ShapedFor) sits in the window:
// scaled uniformly to fit the drawable pixels, centred, with bars on the two spare sides. The
// window's own coordinates (mouse, touch) are in points, which differ from pixels on HiDPI
// screens.
class LogicalViewport {
  public:
    LogicalViewport() = default;

    // `pixelWidth` x `pixelHeight` is what the renderer draws into; `windowWidth` x
    // `windowHeight` is the window in the points its events use. Degenerate sizes (a minimised
    // window reports 0) give a viewport of scale 1 at the origin rather than a division by zero.
    static LogicalViewport Fit(engine::Vec2 logicalSize, int pixelWidth, int pixelHeight,
                               int windowWidth, int windowHeight);

    float scale() const { return scale_; }  // pixels per logical unit
    engine::Vec2 logicalSize() const { return logical_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The game's pixels inside the drawable area (everything else is letterbox).
    PixelRect gameArea() const;

    // A logical rectangle in whole pixels; edges are rounded, not the size, so two rectangles
    // that touch in logical units touch in pixels too.
    PixelRect ToPixels(const engine::Rect& rect) const;
    float ToPixels(float length) const { return length * scale_; }
    // A point in window coordinates (points) in logical units; points in the bars map
    // outside 0..size.
    engine::Vec2 WindowToLogical(engine::Vec2 windowPoint) const;
    // A touch position given as a fraction of the window (0..1 on each axis).
    engine::Vec2 NormalizedToLogical(engine::Vec2 normalized) const;

  private:
    engine::Vec2 logical_{540.0F, 960.0F};
    int pixelWidth_ = 540;
    int pixelHeight_ = 960;
    engine::Vec2 windowSize_{540.0F, 960.0F};
    float scale_ = 1.0F;
    engine::Vec2 offset_;  // pixels from the drawable's corner to the game's corner
};

}  // namespace backends::sdl
