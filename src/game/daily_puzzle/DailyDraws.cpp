/*
 * Produces a repeatable stream of numbers from one 64-bit state. Both ranges take their bits from
 * Next, so the order and number of calls decide every later value.
 */
#include "game/daily_puzzle/DailyDraws.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace numbers::daily_puzzle {

std::uint64_t DailyDraws::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

int DailyDraws::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the stream does not move.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The subtraction is done in 64 bits because the full int range would overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Draws in the incomplete last block of `span` values would favour the low numbers.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float DailyDraws::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    constexpr std::uint64_t kSteps = (1ULL << 24U);
    // The extra step lets the draw reach max itself, and a float still holds 2^24 exactly.
    const auto step = static_cast<float>(Next() % (kSteps + 1));
    const float unit = step / static_cast<float>(kSteps);
    // Rounding can carry the sum slightly past an end, so it is clamped.
    return std::clamp(min + (max - min) * unit, min, max);
}

}  // namespace numbers::daily_puzzle
