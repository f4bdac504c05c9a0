#include "game/ads/RevenueText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace numbers {

std::string RevenueText(double revenue) {
    // Plain decimals for every magnitude ad revenue takes, an exponent only for the far ends
    // (where the shortest form would already write 0.0001 as "1e-04"). std::to_chars ignores
    // the C and C++ locales, unlike printf and streams.
    const double magnitude = std::fabs(revenue);
    const bool plain =
        !std::isfinite(revenue) || magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15);
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), revenue,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace numbers
