/*
 * Moves a content transform under a viewport and keeps it in bounds. Drags, the wheel,
 * ScrollIntoView and the normalized setters go through MoveContentTo, which corrects the wanted
 * position with BoundsOffset before it is applied. Update works in two modes: during a drag it
 * only measures the content's speed, and otherwise it spends that speed as a coast and applies the
 * bounds itself. Positions are world positions of the content's pivot, with y growing downwards.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// Below this, a bounds correction is float noise, not a real overshoot.
constexpr float kBoundsTolerance = 0.001F;
// Slower than this (units per second) a fling has ended.
constexpr float kRestSpeed = 1.0F;

// The ancestor counts as inside itself, so the content is a valid target too.
bool IsInside(const Transform& target, const Transform& ancestor) {
    for (const Transform* t = &target; t != nullptr; t = t->parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// The correction, along one axis, that keeps a content span [start, start + size) covering the
// view span. A content shorter than the view is first widened around its pivot, so it rests
// where its pivot says (a top pivot keeps it at the top).
float AxisOffset(float start, float size, float pivot, float viewStart, float viewSize) {
    // A content of 60 in a view of 100 with pivot 0.5 is treated as 100 long, starting 20 earlier,
    // so it comes to rest at 20 from the view's start.
    if (size < viewSize) {
        start -= (viewSize - size) * pivot;
        size = viewSize;
    }
    // With a view of 0 to 100 and a content of 300, a start of 10 leaves a gap before it and gives
    // -10; a start of -220 ends at 80 and gives +20. The span is at least as long as the view by
    // now, so both gaps cannot occur at once.
    const float towardsStart = viewStart - start;
    const float towardsEnd = (viewStart + viewSize) - (start + size);
    if (towardsStart < -kBoundsTolerance) {
        return towardsStart;
    }
    if (towardsEnd > kBoundsTolerance) {
        return towardsEnd;
    }
    return 0.0F;
}

}  // namespace

Transform* ScrollRect::content() const {
    GameObject* o = content_.Get();
    return o != nullptr ? &o->transform() : nullptr;
}

void ScrollRect::set_content(Transform* content) {
    content_ = content != nullptr ? &content->gameObject() : nullptr;
    // The old position may belong to another content; measuring from it would turn the swap into a
    // burst of speed during a drag.
    hasPrevious_ = false;
}

Transform& ScrollRect::viewport() const {
    GameObject* o = viewport_.Get();
    return o != nullptr ? o->transform() : transform();
}

void ScrollRect::set_viewport(Transform* viewport) {
    viewport_ = viewport != nullptr ? &viewport->gameObject() : nullptr;
}

Vec2 ScrollRect::MaskAxes(Vec2 v) const {
    return {horizontal ? v.x : 0.0F, vertical ? v.y : 0.0F};
}

// Takes the position as an argument so that a move can be checked before it is made. The size is
// scaled to world units first, because the viewport's rectangle is in them.
Vec2 ScrollRect::BoundsOffset(const Transform& content, Vec2 worldPosition) const {
    const Vec2 extent = content.size * content.lossyScale();
    const Vec2 origin = worldPosition - extent * content.pivot;
    const Rect view = viewport().WorldRect();
    return {AxisOffset(origin.x, extent.x, content.pivot.x, view.x, view.width),
            AxisOffset(origin.y, extent.y, content.pivot.y, view.y, view.height)};
}

Vec2 ScrollRect::MoveContentTo(Vec2 worldPosition, bool alongX, bool alongY) {
    Transform* c = content();
    if (c == nullptr) {
        return {};
    }
    const Vec2 current = c->position();
    Vec2 target{alongX ? worldPosition.x : current.x, alongY ? worldPosition.y : current.y};
    Vec2 offset = BoundsOffset(*c, target);
    // An axis that was not asked for keeps its place, even if it is out of bounds; Update corrects
    // it later if the view scrolls that way.
    offset = {alongX ? offset.x : 0.0F, alongY ? offset.y : 0.0F};
    target += offset;
    if (target != current) {
        c->SetPosition(target);
    }
    return offset;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Transform* c = content();
    if (c == nullptr) {
        return 1.0F;
    }
    const Rect content = c->WorldRect();
    const Rect view = viewport().WorldRect();
    const float range = content.height - view.height;
    // Content that fits has no range to divide by.
    if (range <= kBoundsTolerance) {
        return 1.0F;
    }
    // With a content of 300 in a view of 100 the range is 200; a content whose top lies 50 above
    // the view's gives 1 - 50 / 200 = 0.75.
    return 1.0F - (view.y - content.y) / range;
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
    Transform* c = content();
    if (c == nullptr) {
        return;
    }
    // Comparisons with NaN are false, so the clamp below would let it through and the content
    // would lose its position.
    if (std::isnan(value)) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() +
                          "': ignoring a vertical position that is not a number");
        return;
    }
    value = std::clamp(value, 0.0F, 1.0F);
    const Rect content = c->WorldRect();
    const Rect view = viewport().WorldRect();
    const float range = content.height - view.height;
    if (range <= kBoundsTolerance) {
        return;
    }
    // The getter's formula solved for the content's top: 0.75 with a range of 200 puts it 50 above
    // the view's. The speed is left alone, so a coasting list coasts on from the new place.
    const float top = view.y - (1.0F - value) * range;
    // Code may place a list that the finger is not allowed to scroll.
    MoveContentTo(c->position() + Vec2{0.0F, top - content.y}, false, true);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Transform* c = content();
    if (c == nullptr) {
        return 0.0F;
    }
    const Rect content = c->WorldRect();
    const Rect view = viewport().WorldRect();
    const float range = content.width - view.width;
    if (range <= kBoundsTolerance) {
        return 0.0F;
    }
    return (view.x - content.x) / range;
}

void ScrollRect::set_horizontalNormalizedPosition(float value) {
    Transform* c = content();
    if (c == nullptr) {
        return;
    }
    if (std::isnan(value)) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() +
                          "': ignoring a horizontal position that is not a number");
        return;
    }
    value = std::clamp(value, 0.0F, 1.0F);
    const Rect content = c->WorldRect();
    const Rect view = viewport().WorldRect();
    const float range = content.width - view.width;
    if (range <= kBoundsTolerance) {
        return;
    }
    // Unlike the vertical axis, 0 is the start here, so the value is not inverted.
    const float left = view.x - value * range;
    MoveContentTo(c->position() + Vec2{left - content.x, 0.0F}, true, false);
}

void ScrollRect::ScrollIntoView(const Transform& target, float margin) {
    Transform* c = content();
    if (c == nullptr) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() +
                          "' has no content to scroll into view");
        return;
    }
    if (!IsInside(target, *c)) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() + "': '" +
                          target.gameObject().name() + "' is not inside its content");
        return;
    }
    ScrollIntoView(target.WorldRect(), margin);
}

void ScrollRect::ScrollIntoView(Rect wanted, float margin) {
    Transform* c = content();
    if (c == nullptr) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() +
                          "' has no content to scroll into view");
        return;
    }
    wanted = {wanted.x - margin, wanted.y - margin, wanted.width + 2 * margin,
              wanted.height + 2 * margin};
    const Rect view = viewport().WorldRect();
    // A target larger than the view shows its start (top or left).
    const auto shift = [](float start, float size, float viewStart, float viewSize) {
        // With a view of 0 to 100, a target from 120 to 160 ends 60 too far and gives -60, while
        // one already in view gives 0. The size is tested first because a target longer than the
        // view could never satisfy both edges.
        if (size >= viewSize || start < viewStart) {
            return viewStart - start;
        }
        if (start + size > viewStart + viewSize) {
            return (viewStart + viewSize) - (start + size);
        }
        return 0.0F;
    };
    const Vec2 delta{shift(wanted.x, wanted.width, view.x, view.width),
                     shift(wanted.y, wanted.height, view.y, view.height)};
    // A coast still under way would carry the target out of view again.
    velocity_ = {};
    MoveContentTo(c->position() + delta, horizontal, vertical);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // A finger on a coasting list stops it, as on a phone.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const Transform* c = content();
    if (c == nullptr) {
        return;
    }
    dragging_ = true;
    // From where the drag began, not where the finger went down: the content does not jump by
    // the drag threshold.
    pointerStart_ = eventData.position;
    contentStart_ = c->position();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // False when the drag began without content, or when OnDisable ended it midway; the remaining
    // events of that drag are then ignored.
    if (!dragging_) {
        return;
    }
    // Measured from the start of the drag rather than added up per frame, so a pointer that went
    // past an edge must come back by the same distance before the content follows again.
    MoveContentTo(contentStart_ + (eventData.position - pointerStart_), horizontal, vertical);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    const Transform* c = content();
    if (c == nullptr) {
        return;
    }
    const Vec2 wheel = eventData.scrollDelta * scrollSensitivity;
    // Scrolling down means the content moves up, hence the signs.
    Vec2 move{-wheel.x, -wheel.y};
    if (!vertical && horizontal) {
        // One wheel, a list that only goes sideways: the wheel moves it sideways.
        move = {-(wheel.x + wheel.y), 0.0F};
    }
    velocity_ = {};
    MoveContentTo(c->position() + move, horizontal, vertical);
}

void ScrollRect::Awake() {
    if (UiRegistry* registry = UiRegistry::For(gameObject().world())) {
        registry->Add(*this);
    }
}

void ScrollRect::Start() {
    if (content() == nullptr) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() +
                          "' has no content; it will not scroll");
    }
    const Vec2 size = viewport().size;
    if (size.x <= 0.0F || size.y <= 0.0F) {
        Debug::LogWarning("ScrollRect on '" + gameObject().name() +
                          "': its viewport has no size, so nothing inside it shows");
    }
}

void ScrollRect::Update() {
    Transform* c = content();
    if (c == nullptr) {
        hasPrevious_ = false;
        return;
    }
    const float dt = gameObject().world().time().unscaledDeltaTime();
    Vec2 position = c->position();
    if (dragging_) {
        // The speed is smoothed: a frame of 0.02 s takes over 0.2 of the new reading, and the
        // share is capped at 1 so a long frame cannot overshoot it. A finger that rests before
        // lifting lets the speed fade, so no fling follows.
        if (hasPrevious_ && dt > 0.0F) {
            const Vec2 frameVelocity = (position - previousPosition_) * (1.0F / dt);
            // Only the axes it scrolls: a sideways nudge of a vertical list during a drag
            // must not leave a speed behind that keeps it "moving" long after the lift.
            velocity_ = MaskAxes(Vec2::Lerp(velocity_, frameVelocity, std::min(dt * 10.0F, 1.0F)));
        }
    } else {
        Vec2 target = position;
        if (!inertia) {
            velocity_ = {};
        } else if (velocity_ != Vec2{}) {
            // The power makes the slowdown independent of the frame rate: at 0.135, two steps of
            // half a second keep about 0.367 each, which is again 0.135 together.
            const auto keep = static_cast<float>(std::pow(decelerationRate, dt));
            velocity_ = velocity_ * keep;
            // Decay alone only approaches zero, and IsMoving would stay true long after the motion
            // stopped being visible.
            if (std::abs(velocity_.x) < kRestSpeed) {
                velocity_.x = 0.0F;
            }
            if (std::abs(velocity_.y) < kRestSpeed) {
                velocity_.y = 0.0F;
            }
            target += MaskAxes(velocity_) * dt;
        }
        // Also pulls the content back when it shrank (rows removed) or the view grew.
        const Vec2 offset = MaskAxes(BoundsOffset(*c, target));
        // Hitting an edge ends the coast on that axis only; the other one goes on.
        if (offset.x != 0.0F) {
            velocity_.x = 0.0F;
        }
        if (offset.y != 0.0F) {
            velocity_.y = 0.0F;
        }
        target += offset;
        if (target != position) {
            c->SetPosition(target);
            position = target;
        }
    }
    // Stored while coasting and at rest too, so the first frame of a drag already has a position
    // to measure from.
    previousPosition_ = position;
    hasPrevious_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
}

}  // namespace engine
