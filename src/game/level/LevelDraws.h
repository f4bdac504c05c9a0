#pragma once

namespace numbers {

// Where the level generator's random draws come from. Play deals from the engine's one random
// source; a board that must come out the same on every machine deals from a seeded source whose
// every draw is defined by our own code rather than by a standard library's distributions.
class LevelDraws {
  public:
    virtual ~LevelDraws() = default;
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // [min, max], both ends included.
    virtual float Range(float min, float max) = 0;

    // The engine's global source.
    static LevelDraws& Engine();
};

}  // namespace numbers
