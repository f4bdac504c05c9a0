/*
 * Every draw that happens advances one shared generator, so after a given seed the results depend
 * on the order of calls.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

RandomSource& RandomSource::Global() {
    static RandomSource source;
    return source;
}

RandomSource::RandomSource() : generator_(std::random_device{}()) {}

void RandomSource::Seed(std::uint64_t seed) {
    generator_.seed(seed);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(generator_);
}

float RandomSource::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    // 24 bits of the draw give every float step of [0, 1], the top one included.
    constexpr std::uint64_t kSteps = (1ULL << 24U);
    // The remainder runs from 0 to 2^24, all exact as floats, so unit can be exactly 0 or 1.
    const auto step = static_cast<float>(generator_() % (kSteps + 1));
    const float unit = step / static_cast<float>(kSteps);
    return std::clamp(min + (max - min) * unit, min, max);
}

float RandomSource::Value() {
    return Range(0.0F, 1.0F);
}

}  // namespace engine
