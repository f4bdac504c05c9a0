#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace numbers {

// Where a floating score label was put and where it is going, before any stacking.
struct FlightStart {
    double time = 0.0;  // game time at which the flight began
    float duration = 1.0F;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Vec2 from;         // the label's position (its pivot) where the points were won
    engine::Rect rect;         // the rectangle the label covers there
    bool hasCounter = false;   // false: the counter is gone, so the label stays where it is
    engine::Vec2 to;           // the counter's position
    engine::Rect counterRect;  // the counter's text box
};

// One label's whole flight as a value: where it is, and how opaque, at any moment. A label
// flies the straight way to the counter, carried aside by its stacking offset while it can be
// read; it has faded out before its rectangle comes within `gap` of the counter's text box, so
// the two never read as one number. Once invisible, the offset shrinks to nothing on the rest
// of the way, so every label still ends on the counter itself.
class FloatingPath {
  public:
    FloatingPath(const FlightStart& start, engine::Vec2 offset, float gap);

    // The share of the flight's time gone at game time `time`, 0 to 1.
    float ShareAt(double time) const;
    engine::Vec2 PositionAt(float share) const;
    engine::Rect RectAt(float share) const;
    // The multiplier on the label's own alpha: 1 until it starts to fade, 0 once it has
    // faded out, which is before it comes near the counter.
    float AlphaAt(float share) const;

    double StartTime() const { return start_.time; }
    // The game time from which the label can no longer be seen.
    double HiddenFrom() const { return start_.time + hideShare_ * start_.duration; }
    float VisibleSeconds() const { return hideShare_ * start_.duration; }
    engine::Vec2 offset() const { return offset_; }

  private:
    float Eased(float share) const { return engine::Easing::Evaluate(start_.ease, share); }
    // The eased progress at which the label's rectangle first comes within `gap` of the
    // counter's box; 1 when it never does.
    float FirstContact(float gap) const;
    // The largest share whose eased progress stays below `eased`.
    float ShareBefore(float eased) const;

    FlightStart start_;
    engine::Vec2 offset_;
    engine::Vec2 corner_;  // the rectangle's top-left corner, from the pivot
    float hideShare_ = 1.0F;
    float fadeShare_ = 1.0F;
};

}  // namespace numbers
