#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/io/Json.h"

namespace numbers {

// The part of a geolocation reply the game reads: the country of the address.
struct IpApiData {
    std::string country_code;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("country_code", &IpApiData::country_code)};
    }

    // None for text that is not a JSON object, or whose country_code is not a string.
    static std::optional<IpApiData> CreateFromJSON(std::string_view jsonString) {
        return engine::JsonUtility::FromJson<IpApiData>(jsonString);
    }
};

}  // namespace numbers
