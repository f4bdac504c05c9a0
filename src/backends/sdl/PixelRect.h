#pragma once

#include <algorithm>

namespace backends::sdl {

// A rectangle in whole device pixels. Drawing snaps to these so that neighbouring shapes share
// their edges exactly: no seams, no double-blended overlaps.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr bool Contains(int px, int py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    constexpr PixelRect Intersect(const PixelRect& o) const {
        const int left = std::max(x, o.x);
        const int top = std::max(y, o.y);
        const int r = std::min(right(), o.right());
        const int b = std::min(bottom(), o.bottom());
        return {left, top, std::max(0, r - left), std::max(0, b - top)};
    }
    constexpr bool Overlaps(const PixelRect& o) const { return !Intersect(o).empty(); }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace backends::sdl
