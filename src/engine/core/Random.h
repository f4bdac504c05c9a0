#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of the process. Game code draws from it but never seeds it: only the
// application (from its command line) and tests do, so a run can be replayed.
class RandomSource {
  public:
    static RandomSource& Global();

    void Seed(std::uint64_t seed);

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included; the arguments may come in either order.
    float Range(float min, float max);
    // [0, 1], both ends included.
    float Value();

  private:
    RandomSource();
    std::mt19937_64 generator_;
};

// The facade game code calls.
namespace Random {
inline int Range(int minInclusive, int maxExclusive) {
    return RandomSource::Global().Range(minInclusive, maxExclusive);
}
inline float Range(float min, float max) {
    return RandomSource::Global().Range(min, max);
}
inline float Value() {
    return RandomSource::Global().Value();
}
}  // namespace Random

}  // namespace engine
