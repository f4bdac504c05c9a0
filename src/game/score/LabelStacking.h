#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "game/score/FloatingPath.h"

namespace numbers {

// Finds a floating score label a place where it can be read: clear of every other label for as
// long as both can be seen, and clear of the counter until it has faded.
namespace LabelStacking {

// The least room kept between two labels, and between a label and the counter's text box.
inline constexpr float kGap = 4.0F;
// A label that is moved aside should still be seen this long, when it could be unmoved.
inline constexpr float kReadableSeconds = 0.3F;

// Whether the two labels come within kGap of each other at any moment both can be seen.
bool EverClose(const FloatingPath& a, const FloatingPath& b);

// The path for a label starting now: the first free slot of a stack around where it was put,
// one label's height (or width) apart. Below is tried before above, since a label moved up
// starts closer to the counter and must fade sooner. Slots whose start leaves `area` (the
// screen) or that cut the label's time on screen short are taken only when nothing better is
// free; with no free slot at all the label stays where it was put.
FloatingPath Place(const FlightStart& start, std::span<const FloatingPath> others,
                   const std::optional<engine::Rect>& area);

}  // namespace LabelStacking

}  // namespace numbers
