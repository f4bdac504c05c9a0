#pragma once

#include <cstdint>

#include "game/level/LevelDraws.h"

namespace numbers::daily_puzzle {

// A seeded source for the level generator whose draws are the same on every machine and every
// standard library: SplitMix64 for the bits, rejection for whole numbers (no modulo bias), and
// 24-bit steps for floats, as the engine's own source takes them.
class DailyDraws final : public LevelDraws {
  public:
    explicit DailyDraws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;

  private:
    std::uint64_t state_;
};

}  // namespace numbers::daily_puzzle
