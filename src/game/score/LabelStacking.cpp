#include "game/score/LabelStacking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace numbers::LabelStacking {

namespace {

// How finely two flights are compared. Between two samples each label stays inside the box
// spanned by its rectangles at both ends (it moves on a straight line), so comparing those
// boxes never misses a meeting; a fine step keeps the boxes, and so the false alarms, small.
constexpr double kSampleSeconds = 1.0 / 480.0;

struct Slot {
    int across;  // label widths to the right
    int down;    // label heights downwards
};

constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}

constexpr int kMostDown = 6;
constexpr int kMostAcross = 2;
constexpr std::size_t kSlotCount = (2 * kMostDown + 1) * (2 * kMostAcross + 1);

// Nearest first, a step sideways counting as two up or down, since a stack reads best as a
// column; below before above, right before left.
constexpr std::array<Slot, kSlotCount> Slots() {
    std::array<Slot, kSlotCount> slots{};
    std::size_t n = 0;
    for (int across = -kMostAcross; across <= kMostAcross; ++across) {
        for (int down = -kMostDown; down <= kMostDown; ++down) {
            slots.at(n++) = {across, down};
        }
    }
    auto key = [](const Slot& s) {
        return std::tuple{Abs(s.down) + 2 * Abs(s.across), Abs(s.across), s.down < 0, s.across < 0};
    };
    std::sort(slots.begin(), slots.end(),
              [&](const Slot& a, const Slot& b) { return key(a) < key(b); });
    return slots;
}

constexpr std::array<Slot, kSlotCount> kSlots = Slots();

engine::Rect Span(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

engine::Rect Grown(const engine::Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool Inside(const engine::Rect& area, const engine::Rect& r) {
    return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
           r.y + r.height <= area.y + area.height;
}

// How far a span must move to lie inside the area's span (to its start when it is longer).
float ShiftAxis(float low, float length, float areaLow, float areaLength) {
    if (low < areaLow) {
        return areaLow - low;
    }
    const float over = low + length - (areaLow + areaLength);
    return over > 0.0F ? std::max(-over, areaLow - low) : 0.0F;
}

engine::Vec2 ShiftInto(const engine::Rect& area, const engine::Rect& r) {
    return {ShiftAxis(r.x, r.width, area.x, area.width),
            ShiftAxis(r.y, r.height, area.y, area.height)};
}

engine::Rect SweptBetween(const FloatingPath& path, double from, double to) {
    return Span(path.RectAt(path.ShareAt(from)), path.RectAt(path.ShareAt(to)));
}

}  // namespace

bool EverClose(const FloatingPath& a, const FloatingPath& b) {
    const double from = std::max(a.StartTime(), b.StartTime());
    const double to = std::min(a.HiddenFrom(), b.HiddenFrom());
    if (to <= from) {
        return false;
    }
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kSampleSeconds)));
    for (int i = 0; i < steps; ++i) {
        const double t0 = from + (to - from) * i / steps;
        const double t1 = from + (to - from) * (i + 1) / steps;
        if (Grown(SweptBetween(a, t0, t1), kGap).Overlaps(SweptBetween(b, t0, t1))) {
            return true;
        }
    }
    return false;
}

FloatingPath Place(const FlightStart& start, std::span<const FloatingPath> others,
                   const std::optional<engine::Rect>& area) {
    // A label made at the edge of the board (a row's first tile) would stick out of the
    // screen: it is moved in first, and stacks from there.
    const engine::Vec2 in = area ? ShiftInto(*area, start.rect) : engine::Vec2{};
    const FloatingPath unmoved(start, in, kGap);
    // Slots are whole labels apart with room on both sides, so labels stacked from one place
    // keep the gap between them even while the sampling boxes stretch with the motion.
    const engine::Vec2 step{start.rect.width + 2 * kGap, start.rect.height + 2 * kGap};
    const float readable = std::min(kReadableSeconds, unmoved.VisibleSeconds());
    std::optional<FloatingPath> onScreen;  // free and on screen, but seen only briefly
    std::optional<FloatingPath> anyFree;   // free, but starting off screen
    for (const Slot& slot : kSlots) {
        const engine::Vec2 aside{step.x * static_cast<float>(slot.across),
                                 step.y * static_cast<float>(slot.down)};
        const FloatingPath path(start, in + aside, kGap);
        const bool free = std::none_of(others.begin(), others.end(),
                                       [&](const FloatingPath& o) { return EverClose(path, o); });
        if (!free) {
            continue;
        }
        const bool shown = !area || Inside(*area, path.RectAt(0.0F));
        if (shown && path.VisibleSeconds() >= readable) {
            return path;
        }
        if (shown && (!onScreen || path.VisibleSeconds() > onScreen->VisibleSeconds())) {
            onScreen = path;
        }
        if (!anyFree) {
            anyFree = path;
        }
    }
    if (onScreen) {
        return *onScreen;
    }
    return anyFree ? *anyFree : unmoved;
}

}  // namespace numbers::LabelStacking
