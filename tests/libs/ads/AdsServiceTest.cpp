/*
 * Checks a service that routes show and readiness calls to one of three ad units by ad type, and
 * loads the units once the mediation network has started. Each unit writes to its own journal, so
 * a call that reaches the wrong unit can be seen there. The network starts when a test says so,
 * which lets Run come before or after that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/AdUnitPlace.h"
#include "libs/ads/AdsService.h"
#include "libs/ads/TestAdUnit.h"

namespace {

using ads_testing::FakeRoutineRunner;
using ads_testing::TestAdUnit;
using Morvane::Ads::AdShowInfo;
using Morvane::Ads::AdsService;
using Morvane::Ads::AdUnits::AdUnitEvents;
using Morvane::Ads::AdUnits::AdUnitPlace;
using Morvane::Environment::Ads::AdType;
using Journal = std::vector<std::string>;

// A network initializer that only counts Initialize calls; the start itself happens in End. This
// keeps the time between asking and starting open, so a test can look at the units in that gap.
class ManualInitializer final : public Morvane::Environment::Ads::IMediationNetworkInitializer {
  public:
    engine::Event<>& OnMediationInitialized() override { return initialized; }
    bool IsInitialized() const override { return done; }
    void Initialize() override { ++initializeCalls; }
    void End() {
        // Set before the event is raised, so a subscriber that asks IsInitialized while being
        // called already gets true.
        done = true;
        initialized.Raise();
    }
    engine::Event<> initialized;
    bool done = false;
    int initializeCalls = 0;
};

// A service over three units with separate journals. The order of the members matters: the units
// are built from the runner and the journals, and the service from the units, so each must be
// declared after what it uses.
struct ServiceFixture {
    std::shared_ptr<FakeRoutineRunner> runner = std::make_shared<FakeRoutineRunner>();
    std::shared_ptr<ManualInitializer> initializer = std::make_shared<ManualInitializer>();
    std::shared_ptr<Journal> inter = std::make_shared<Journal>();
    std::shared_ptr<Journal> rewarded = std::make_shared<Journal>();
    std::shared_ptr<Journal> banner = std::make_shared<Journal>();

    std::shared_ptr<TestAdUnit> Unit(std::shared_ptr<Journal> journal) {
        // The key is null because the service picks a unit by ad type and these tests never look
        // one up by key.
        return std::make_shared<TestAdUnit>(nullptr, std::make_shared<AdUnitEvents>(), runner,
                                            std::move(journal));
    }
    std::shared_ptr<TestAdUnit> interUnit = Unit(inter);
    std::shared_ptr<TestAdUnit> rewardedUnit = Unit(rewarded);
    std::shared_ptr<TestAdUnit> bannerUnit = Unit(banner);
    AdsService service{initializer, interUnit, rewardedUnit, bannerUnit};
};

TEST(AdsService, ItsUnitListIsIndexedByAdType) {
    ServiceFixture f;
    const auto& units = f.service.AdUnits();
    ASSERT_EQ(units.size(), 3U);
    EXPECT_EQ(units[static_cast<int>(AdType::Inter)], f.interUnit);
    EXPECT_EQ(units[static_cast<int>(AdType::Rewarded)], f.rewardedUnit);
    EXPECT_EQ(units[static_cast<int>(AdType::Banner)], f.bannerUnit);
    EXPECT_EQ(f.service.Initializer(), f.initializer.get());
}

TEST(AdsService, EachKindIsShownAndTestedOnItsOwnUnit) {
    ServiceFixture f;
    f.rewardedUnit->ready = true;
    f.service.ShowAd(AdType::Rewarded, std::make_shared<AdUnitPlace>("all bonuses"),
                     [](const AdShowInfo&) {});
    f.service.ShowAd(AdType::Banner, std::make_shared<AdUnitPlace>("banner"),
                     [](const AdShowInfo&) {});
    EXPECT_EQ(*f.rewarded, Journal{"show"});
    EXPECT_EQ(*f.inter, Journal{});
    // The banner unit is not ready, so no show is journaled; the place it holds is what proves
    // that the request arrived.
    EXPECT_EQ(f.bannerUnit->UnitPlace()->StringValue(), "banner");
    EXPECT_TRUE(f.service.IsAdReady(AdType::Rewarded));
    EXPECT_FALSE(f.service.IsAdReady(AdType::Inter));
}

TEST(AdsService, AKindOutsideAdTypeOrWithNoUnitDoesNothing) {
    ServiceFixture f;
    // With every unit ready, a kind wrongly mapped to one of them would leave a show in a journal
    // or make IsAdReady true.
    for (auto& unit : {f.interUnit, f.rewardedUnit, f.bannerUnit}) {
        unit->ready = true;
    }
    bool answered = false;
    // One past the last index of the three-unit list.
    const auto notAKind = static_cast<AdType>(3);
    f.service.ShowAd(notAKind, std::make_shared<AdUnitPlace>(),
                     [&](const AdShowInfo&) { answered = true; });
    EXPECT_FALSE(f.service.IsAdReady(notAKind));
    EXPECT_EQ(*f.inter, Journal{});
    EXPECT_EQ(*f.rewarded, Journal{});
    EXPECT_EQ(*f.banner, Journal{});
    // The place would give away a request that reached the unit, even one that showed nothing.
    EXPECT_EQ(f.interUnit->UnitPlace(), nullptr);

    // A null unit stands for a kind that is not offered: asking for it leaves the handler
    // uncalled.
    AdsService noBanner(f.initializer, f.interUnit, f.rewardedUnit, nullptr);
    noBanner.ShowAd(AdType::Banner, std::make_shared<AdUnitPlace>(),
                    [&](const AdShowInfo&) { answered = true; });
    EXPECT_FALSE(noBanner.IsAdReady(AdType::Banner));
    EXPECT_FALSE(answered);
}

TEST(AdsService, RunLoadsEveryUnitOnceTheNetworkHasStartedEvenIfRunTwice) {
    ServiceFixture f;
    f.service.Run();
    // Both runs are passed on to the initializer, but the second must not add a second load when
    // the network starts.
    f.service.Run();
    EXPECT_EQ(f.initializer->initializeCalls, 2);
    EXPECT_EQ(*f.inter, Journal{});
    f.initializer->End();
    EXPECT_EQ(*f.inter, Journal{"load"});
    EXPECT_EQ(*f.rewarded, Journal{"load"});
    EXPECT_EQ(*f.banner, Journal{"load"});
}

TEST(AdsService, RunAfterTheNetworkHasStartedLoadsAtOnce) {
    ServiceFixture f;
    // The start event has already gone by when Run is called, so waiting for it would never load
    // anything; Run has to notice that the network is up.
    f.initializer->End();
    f.service.Run();
    EXPECT_EQ(*f.inter, Journal{"load"});
}

}  // namespace
