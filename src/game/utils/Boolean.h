/*
 * Gives the two truth values names as compile-time constants.
 */
#pragma once

namespace numbers {

struct Boolean {
    static constexpr bool True = true;
    static constexpr bool False = false;
};

}  // namespace numbers
