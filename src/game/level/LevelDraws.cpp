/*
 * Adapts the engine's static random functions to the LevelDraws interface.
 */
#include "game/level/LevelDraws.h"

#include "engine/core/Random.h"

namespace numbers {

namespace {

class EngineDraws final : public LevelDraws {
  public:
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
    float Range(float min, float max) override { return engine::Random::Range(min, max); }
};

}  // namespace

LevelDraws& LevelDraws::Engine() {
    // Built on the first call and kept until the program ends, so a generator may store its
    // address.
    static EngineDraws draws;
    return draws;
}

}  // namespace numbers
