/*
 * Drives the analytics over a fake mediation SDK and checks which paid impressions reach its
 * subscribers. Both tests put an ads service over the fake, make the analytics from that service,
 * subscribe, and then raise impressions by hand on the fake manager's ad objects. They differ in
 * when the SDK's start-up ends: before the analytics is made, or while it is already waiting. That
 * moment decides from when on impressions are reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/AdsService.h"
#include "libs/ads/FakeRoutineRunner.h"
#include "libs/mediation/FakeMediationSdk.h"
#include "libs/mediation/MediationInitializer.h"
#include "libs/mediation/MediationSdkAdUnitsFactory.h"
#include "libs/mediation/MediationSdkAnalytics.h"
#include "libs/mediation/MediationServiceBuilder.h"

namespace {

using ads_testing::FakeRoutineRunner;
using mediation_testing::FakeMediationSdk;
using mediation_testing::Impression;
using MediationWrapper::MediationSdkAnalytics;
using Morvane::Environment::Ads::AdType;
using Morvane::Environment::Events::IDataEventAdImpression;
using AdKind = engine::ImpressionData::AdKind;

struct Reported {
    std::shared_ptr<const IDataEventAdImpression> record;
    AdType kind;
};

TEST(MediationSdkAnalytics, ReportsInterstitialAndRewardedRevenueAndNeverTheBanners) {
    FakeMediationSdk sdk;
    MediationWrapper::MediationServiceBuilder builder(std::make_shared<FakeRoutineRunner>(), &sdk);
    // The start-up has to end before QuickBuild: units asked for earlier stay absent, and then no
    // impression could come through them.
    sdk.EndStartUp(true);
    builder.QuickBuild();
    MediationSdkAnalytics analytics(builder.GetResult());
    std::vector<Reported> reported;
    analytics.OnAdRevenuePaidEvent().Subscribe([&](auto record, AdType kind) {
        reported.push_back({record, kind});
    });

    // The banner goes first on purpose of order: if it were reported, it would take slot 0 and
    // make the count 3.
    sdk.manager.banner.impression.Raise(Impression(AdKind::Banner, 0.0001));
    sdk.manager.rewarded.impression.Raise(Impression(AdKind::Rewarded, 0.0012, "GoogleAds"));
    sdk.manager.interstitial.impression.Raise(Impression(AdKind::Interstitial, 0.01, "Unity"));

    ASSERT_EQ(reported.size(), 2U);
    const IDataEventAdImpression& rewarded = *reported[0].record;
    EXPECT_EQ(reported[0].kind, AdType::Rewarded);
    EXPECT_EQ(rewarded.SdkSource().Source(), "mediation_sdk");
    EXPECT_EQ(rewarded.AdSource(), "GoogleAds");
    EXPECT_EQ(rewarded.AdFormat(), "rewarded");
    EXPECT_EQ(rewarded.AdUnitName(), "unit-7");
    EXPECT_EQ(rewarded.Currency(), "USD");
    EXPECT_DOUBLE_EQ(rewarded.Value(), 0.0012);
    EXPECT_EQ(reported[1].kind, AdType::Inter);
    EXPECT_EQ(reported[1].record->AdSource(), "Unity");
}

TEST(MediationSdkAnalytics, MadeBeforeTheStartUpEndsItListensFromThenOnUntilItIsGone) {
    FakeMediationSdk sdk;
    auto initializer = std::make_shared<MediationWrapper::MediationInitializer>(&sdk);
    initializer->Initialize();
    // The service is put together by hand here because the units must exist while the start-up is
    // still running.
    const Morvane::Ads::MediationSdkAdUnitsFactory factory(std::make_shared<FakeRoutineRunner>(),
                                                           initializer->MediationManager());
    auto service = std::make_shared<Morvane::Ads::AdsService>(
        initializer, factory.CreateInterAdUnit(), factory.CreateRewardedAdUnit(),
        factory.CreateBannerAdUnit());
    auto& inter = sdk.manager.interstitial;
    int reports = 0;
    {
        MediationSdkAnalytics analytics(service);
        analytics.OnAdRevenuePaidEvent().Subscribe([&](auto, AdType) { ++reports; });
        inter.impression.Raise(Impression(AdKind::Interstitial, 0.01));
        // The unit is there and its impression was raised, yet nothing is reported until the
        // start-up has ended.
        EXPECT_EQ(reports, 0);
        sdk.EndStartUp(true);
        inter.impression.Raise(Impression(AdKind::Interstitial, 0.01));
        EXPECT_EQ(reports, 1);
    }
    // The analytics is gone by now, but the service and its units live on, so the count must stay
    // at 1.
    inter.impression.Raise(Impression(AdKind::Interstitial, 0.01));
    EXPECT_EQ(reports, 1);
}

}  // namespace
