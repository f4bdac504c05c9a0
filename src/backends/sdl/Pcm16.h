#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace backends::sdl {

// Float samples (-1..1) as signed 16-bit ones, same count and rate. Out-of-range samples are
// clipped rather than wrapped (a wrapped overshoot is a loud click); NaN becomes silence.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

}  // namespace backends::sdl
