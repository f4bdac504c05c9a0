#include "game/score/FloatingPath.h"

#include <algorithm>

namespace numbers {

namespace {

// The fade takes the last part of the time a label can be seen, so it reads at full strength
// first and then leaves gently rather than blinking out.
constexpr float kFadingPart = 0.4F;

// The eased progress at which a point moving from `from` by `delta` (over progress 0 to 1)
// enters the open interval (low, high) on one axis, and at which it leaves it.
struct Span {
    float enter;
    float leave;
};

Span Crossing(float from, float delta, float low, float high) {
    if (delta == 0.0F) {
        const bool inside = from > low && from < high;
        return inside ? Span{0.0F, 1.0F} : Span{1.0F, 0.0F};
    }
    const float a = (low - from) / delta;
    const float b = (high - from) / delta;
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

FloatingPath::FloatingPath(const FlightStart& start, engine::Vec2 offset, float gap)
    : start_(start),
      offset_(offset),
      corner_{start.rect.x - start.from.x, start.rect.y - start.from.y} {
    if (start_.hasCounter) {
        hideShare_ = ShareBefore(FirstContact(gap));
    }
    fadeShare_ = hideShare_ * (1.0F - kFadingPart);
}

float FloatingPath::ShareAt(double time) const {
    if (start_.duration <= 0.0F) {
        return 1.0F;
    }
    const double share = (time - start_.time) / static_cast<double>(start_.duration);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

engine::Vec2 FloatingPath::PositionAt(float share) const {
    if (!start_.hasCounter) {
        return start_.from + offset_;
    }
    if (share >= 1.0F) {
        return start_.to;
    }
    const float eased = Eased(share);
    float carried = 1.0F;
    if (share >= hideShare_) {
        const float easedAtHide = Eased(hideShare_);
        carried = easedAtHide >= 1.0F
                      ? 0.0F
                      : std::clamp((1.0F - eased) / (1.0F - easedAtHide), 0.0F, 1.0F);
    }
    return engine::Vec2::Lerp(start_.from, start_.to, eased) + offset_ * carried;
}

engine::Rect FloatingPath::RectAt(float share) const {
    const engine::Vec2 at = PositionAt(share) + corner_;
    return {at.x, at.y, start_.rect.width, start_.rect.height};
}

float FloatingPath::AlphaAt(float share) const {
    if (share >= hideShare_) {
        return 0.0F;
    }
    if (share <= fadeShare_) {
        return 1.0F;
    }
    return (hideShare_ - share) / (hideShare_ - fadeShare_);
}

float FloatingPath::FirstContact(float gap) const {
    // While it can be seen the label moves on a straight line in eased progress, so its first
    // contact with the counter is where that line enters the counter's box grown by the
    // label's own extent (and the gap).
    const engine::Rect& box = start_.counterRect;
    const engine::Vec2 from = start_.from + offset_;
    const engine::Vec2 delta = start_.to - start_.from;
    const float w = start_.rect.width;
    const float h = start_.rect.height;
    const Span x =
        Crossing(from.x, delta.x, box.x - gap - corner_.x - w, box.x + box.width + gap - corner_.x);
    const Span y = Crossing(from.y, delta.y, box.y - gap - corner_.y - h,
                            box.y + box.height + gap - corner_.y);
    const float enter = std::max({0.0F, x.enter, y.enter});
    const float leave = std::min({1.0F, x.leave, y.leave});
    return enter < leave ? enter : 1.0F;
}

float FloatingPath::ShareBefore(float eased) const {
    if (eased <= 0.0F) {
        return 0.0F;
    }
    if (eased >= 1.0F) {
        return 1.0F;
    }
    // The flight's eases rise steadily, so halving finds the last share below the contact.
    float low = 0.0F;
    float high = 1.0F;
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) / 2.0F;
        if (Eased(mid) < eased) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return low;
}

}  // namespace numbers
