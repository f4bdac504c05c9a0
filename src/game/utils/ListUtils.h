#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace numbers {

struct ListUtils {
    // A uniformly drawn element; the list must not be empty (at() throws out_of_range).
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        return list.at(
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
    }
};

}  // namespace numbers
