#pragma once

#include <string_view>

namespace numbers {

// Whether a geolocation answer is a country as revenue reports carry it: two ASCII letters
// ("DE"). Anything else, however it came, is no country at all.
constexpr bool IsCountryCode(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && letter(text[0]) && letter(text[1]);
}

}  // namespace numbers
