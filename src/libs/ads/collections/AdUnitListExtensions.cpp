/*
 * Finds an ad unit by its key text and checks that the units of a list have keys, both in one pass
 * from the front. A null entry stands for a kind with no unit: the search skips it, and the check
 * lets it through.
 */
#include "libs/ads/collections/AdUnitListExtensions.h"

#include <algorithm>

namespace Morvane::Ads::Collections::Extensions {

std::shared_ptr<AdUnits::IAdUnit> AdUnitListExtensions::FindByKey(const UnitList& list,
                                                                  std::string_view key) {
    const auto found = std::ranges::find_if(list, [key](const auto& unit) {
        if (!unit) {
            return false;
        }
        const auto unitKey = unit->Key();
        return unitKey != nullptr && unitKey->StringValue() == key;
    });
    // Hands out shared ownership, so the unit found stays alive even if the list lets go of it.
    return found == list.end() ? nullptr : *found;
}

std::shared_ptr<AdUnits::IAdUnit> AdUnitListExtensions::FindByKey(const UnitList& list,
                                                                  const IAdUnitKey& key) {
    return FindByKey(list, key.StringValue());
}

bool AdUnitListExtensions::Validate(const UnitList& list) {
    return std::ranges::all_of(list, [](const auto& unit) {
        if (!unit) {
            return true;
        }
        const auto key = unit->Key();
        return key != nullptr && !key->StringValue().empty();
    });
}

}  // namespace Morvane::Ads::Collections::Extensions
