#pragma once

#include <memory>
#include <string_view>

#include "libs/ads/IAdsService.h"

namespace Morvane::Ads::Collections::Extensions {

class AdUnitListExtensions {
  public:
    using UnitList = IAdsService::UnitList;

    // The first present unit whose key text equals `key` (ordinal); null when none does. Units
    // without a key never match.
    static std::shared_ptr<AdUnits::IAdUnit> FindByKey(const UnitList& list, std::string_view key);
    static std::shared_ptr<AdUnits::IAdUnit> FindByKey(const UnitList& list, const IAdUnitKey& key);

    // True when every present unit has a non-empty key; an empty list is valid.
    static bool Validate(const UnitList& list);
};

}  // namespace Morvane::Ads::Collections::Extensions
