/*
 * Checks the small value types that name ad units and the places asking for them, and the list
 * helpers that search and validate units by key. The units are test doubles whose events are never
 * raised, so only their keys matter. A null key and an absent unit are both ordinary input here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/AdUnitKey.h"
#include "libs/ads/AdUnitPlace.h"
#include "libs/ads/TestAdUnit.h"
#include "libs/ads/collections/AdUnitListExtensions.h"

namespace {

using ads_testing::FakeRoutineRunner;
using ads_testing::TestAdUnit;
using Morvane::Ads::AdUnits::AdUnitEvents;
using Morvane::Ads::AdUnits::AdUnitKey;
using Morvane::Ads::AdUnits::AdUnitPlace;
using Morvane::Ads::Collections::Extensions::AdUnitListExtensions;

// Builds a unit that differs from the others in its key alone; a null key gives a unit without
// one. Events, runner and journal are new for each unit, so no two share state.
std::shared_ptr<TestAdUnit> UnitWithKey(std::shared_ptr<const IAdUnitKey> key) {
    return std::make_shared<TestAdUnit>(std::move(key), std::make_shared<AdUnitEvents>(),
                                        std::make_shared<FakeRoutineRunner>(),
                                        std::make_shared<std::vector<std::string>>());
}

TEST(AdUnitKey, ValidatesAndComparesItsTextOrdinally) {
    EXPECT_TRUE(AdUnitKey("a1").Validate());
    EXPECT_FALSE(AdUnitKey("").Validate());
    EXPECT_FALSE(AdUnitKey().Validate());
    EXPECT_TRUE(AdUnitKey("a1") == AdUnitKey("a1"));
    EXPECT_FALSE(AdUnitKey("a1") == AdUnitKey("A1"));
    EXPECT_FALSE(AdUnitKey("a1").Equals(nullptr));
    EXPECT_TRUE(AdUnitKey().Equals(nullptr));  // two missing keys are the same
}

TEST(AdUnitPlace, DefaultsToTheMainViewAndCopiesAnotherPlace) {
    EXPECT_EQ(AdUnitPlace().StringValue(), "MainView");
    const AdUnitPlace bonus("Bonus Bomb");
    // The cast selects the constructor that takes the interface; without it the ordinary copy
    // constructor would be chosen and tested instead.
    EXPECT_EQ(AdUnitPlace(static_cast<const IAdUnitPlace&>(bonus)).StringValue(), "Bonus Bomb");
}

TEST(AdUnitListExtensions, FindByKeySkipsAbsentUnitsAndUnitsWithoutAKey) {
    const auto first = UnitWithKey(std::make_shared<AdUnitKey>("rewarded"));
    const auto second = UnitWithKey(std::make_shared<AdUnitKey>("rewarded"));
    // The null entry and the keyless unit come first, so the search has to pass over both. Of the
    // two units with equal keys, the earlier one is returned.
    const AdUnitListExtensions::UnitList list{nullptr, UnitWithKey(nullptr), first, second};
    EXPECT_EQ(AdUnitListExtensions::FindByKey(list, AdUnitKey("rewarded")), first);
    EXPECT_EQ(AdUnitListExtensions::FindByKey(list, "Rewarded"), nullptr);
    // An empty text finds nothing, not even the unit without a key.
    EXPECT_EQ(AdUnitListExtensions::FindByKey(list, ""), nullptr);
}

TEST(AdUnitListExtensions, ValidateWantsAKeyWithTextOnEveryPresentUnit) {
    using List = AdUnitListExtensions::UnitList;
    const auto keyed = UnitWithKey(std::make_shared<AdUnitKey>("inter"));
    EXPECT_TRUE(AdUnitListExtensions::Validate(List{}));
    // A null entry does not make a list invalid; only units that are present need a key.
    EXPECT_TRUE(AdUnitListExtensions::Validate(List{keyed, nullptr}));
    EXPECT_FALSE(AdUnitListExtensions::Validate(List{keyed, UnitWithKey(nullptr)}));
    EXPECT_FALSE(
        AdUnitListExtensions::Validate(List{keyed, UnitWithKey(std::make_shared<AdUnitKey>(""))}));
}

}  // namespace
