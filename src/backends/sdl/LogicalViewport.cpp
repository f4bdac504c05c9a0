/*
 * Maps between the game's logical units, drawable pixels and window points. Fit works out one
 * scale and one offset; ToPixels applies them to place drawing, and WindowToLogical undoes them
 * for input, after first turning points into pixels.
 */
#include "backends/sdl/LogicalViewport.h"

#include <algorithm>
#include <cmath>

namespace backends::sdl {

namespace {

// Far beyond any screen, yet safe to subtract: a runaway tween or a NaN must not overflow.
constexpr float kFarAway = 1.0e8F;

int Snap(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Halves go up on both sides of zero (2.5 gives 3, -2.5 gives -2), where a plain cast would
    // cut towards zero.
    return static_cast<int>(std::floor(std::clamp(value, -kFarAway, kFarAway) + 0.5F));
}

}  // namespace

LogicalViewport LogicalViewport::Fit(engine::Vec2 logicalSize, int pixelWidth, int pixelHeight,
                                     int windowWidth, int windowHeight) {
    LogicalViewport v;
    if (logicalSize.x <= 0.0F || logicalSize.y <= 0.0F) {
        return v;
    }
    v.logical_ = logicalSize;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        v.pixelWidth_ = Snap(logicalSize.x);
        v.pixelHeight_ = Snap(logicalSize.y);
        v.windowSize_ = logicalSize;
        return v;
    }
    v.pixelWidth_ = pixelWidth;
    v.pixelHeight_ = pixelHeight;
    v.windowSize_ =
        windowWidth > 0 && windowHeight > 0
            ? engine::Vec2{static_cast<float>(windowWidth), static_cast<float>(windowHeight)}
            : engine::Vec2{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    const auto pw = static_cast<float>(pixelWidth);
    const auto ph = static_cast<float>(pixelHeight);
    // The tighter axis decides: 540 x 960 in 1200 x 1920 pixels gives min(2.22, 2) = 2, so the
    // game is 1080 wide and each side bar is (1200 - 1080) / 2 = 60 pixels.
    v.scale_ = std::min(pw / logicalSize.x, ph / logicalSize.y);
    // Whole-pixel bars keep the game's own edges crisp.
    v.offset_ = {std::floor((pw - logicalSize.x * v.scale_) / 2.0F),
                 std::floor((ph - logicalSize.y * v.scale_) / 2.0F)};
    return v;
}

PixelRect LogicalViewport::gameArea() const {
    return ToPixels({0.0F, 0.0F, logical_.x, logical_.y});
}

PixelRect LogicalViewport::ToPixels(const engine::Rect& rect) const {
    // At scale 1.5 and offset 0, unit-wide rectangles at x = 0 and x = 1 cover pixels 0 to 2 and 2
    // to 3: widths differ, but the shared edge is the same.
    const int left = Snap(offset_.x + rect.x * scale_);
    const int top = Snap(offset_.y + rect.y * scale_);
    const int right = Snap(offset_.x + (rect.x + rect.width) * scale_);
    const int bottom = Snap(offset_.y + (rect.y + rect.height) * scale_);
    return {left, top, right - left, bottom - top};
}

engine::Vec2 LogicalViewport::WindowToLogical(engine::Vec2 windowPoint) const {
    // Fit keeps windowSize_ and scale_ above zero, so these divisions are defined even for a
    // minimised window.
    const float pixelsPerPointX = static_cast<float>(pixelWidth_) / windowSize_.x;
    const float pixelsPerPointY = static_cast<float>(pixelHeight_) / windowSize_.y;
    return {(windowPoint.x * pixelsPerPointX - offset_.x) / scale_,
            (windowPoint.y * pixelsPerPointY - offset_.y) / scale_};
}

engine::Vec2 LogicalViewport::NormalizedToLogical(engine::Vec2 normalized) const {
    return WindowToLogical({normalized.x * windowSize_.x, normalized.y * windowSize_.y});
}

}  // namespace backends::sdl
