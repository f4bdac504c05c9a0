#pragma once

#include <limits>

namespace engine {

// Counters that a long life of play (or a doctored store) pushes to the edge stay at the edge
// instead of wrapping to a negative number.
constexpr int SaturatingAdd(int a, int b) {
    if (b > 0 && a > std::numeric_limits<int>::max() - b) {
        return std::numeric_limits<int>::max();
    }
    if (b < 0 && a < std::numeric_limits<int>::min() - b) {
        return std::numeric_limits<int>::min();
    }
    return a + b;
}

}  // namespace engine
