#pragma once

#include <cstdint>

namespace Morvane::Environment::Ads {

// The kinds of ad; the value is also the unit's place in the service's unit list.
enum class AdType : std::int32_t { Inter = 0, Rewarded = 1, Banner = 2 };

}  // namespace Morvane::Environment::Ads
