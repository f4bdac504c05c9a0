/*
 * Follows single ads from the request to the answer, with the tests playing the network's part. A
 * test asks the service to show an ad, raises the fake manager's events in the order a network
 * might send them, and compares the answers its callback received. The manager's journal of calls
 * is the second thing checked, since it shows when the units ask for a new load. One callback can
 * be answered several times, and the meaning of true and false depends on the kind of ad.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/AdUnitPlace.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/FakeRoutineRunner.h"
#include "libs/mediation/FakeMediationSdk.h"
#include "libs/mediation/MediationServiceBuilder.h"

namespace {

using ads_testing::FakeRoutineRunner;
using mediation_testing::FakeMediationSdk;
using mediation_testing::Impression;
using Morvane::Ads::AdShowInfo;
using Morvane::Ads::CommandAdsFactory;
using Morvane::Ads::AdUnits::AdUnitPlace;
using Morvane::Environment::Ads::AdType;
using AdKind = engine::ImpressionData::AdKind;
using Lines = std::vector<std::string>;

// The service over a started fake network, with a journal of what the network was asked.
struct StartedNetwork {
    StartedNetwork() {
        sdk.EndStartUp(true);
        builder.QuickBuild();
        service = builder.GetResult();
        // Whatever was asked of the network while the service was built is dropped, so a test's
        // expected journal holds just the calls it caused.
        manager().calls.clear();
    }
    mediation_testing::FakeAdManager& manager() { return sdk.manager; }

    FakeMediationSdk sdk;
    std::shared_ptr<FakeRoutineRunner> runner = std::make_shared<FakeRoutineRunner>();
    // The initialiser uses runner and sdk, so this member has to stay below both of them.
    MediationWrapper::MediationServiceBuilder builder{runner, &sdk};
    std::shared_ptr<Morvane::Ads::IAdsService> service;
};

TEST(MediationUnits, AnInterstitialShownThenClosedAnswersTrueThenFalseAndIsShowedOnce) {
    StartedNetwork net;
    // Readiness is set before the show request, because the unit passes the request on only when
    // the network has an ad.
    net.manager().interReady = true;
    CommandAdsFactory factory(net.service);
    std::vector<AdType> showed;
    factory.SubscribeAdShowed([&](AdType type) { showed.push_back(type); });
    std::vector<bool> answers;
    factory.ShowInter(AdUnitPlace("Inter")).Execute([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(net.manager().calls, Lines{"show inter"});
    net.manager().interstitial.shown.Raise();
    net.manager().interstitial.closed.Raise();
    // True came with the ad appearing and false with its closing, so the second answer does not
    // mean that the show failed.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The closing answer must not count as another showing.
    EXPECT_EQ(showed, std::vector<AdType>{AdType::Inter});
    EXPECT_EQ(net.manager().calls, (Lines{"show inter", "load inter", "load inter"}));
}

TEST(MediationUnits, ARewardedAdAnswersTrueWhenEarnedFalseWhenClickedAndNothingWhenClosed) {
    StartedNetwork net;
    net.manager().rewardedReady = true;
    std::vector<bool> answers;
    net.service->ShowAd(AdType::Rewarded, std::make_shared<AdUnitPlace>("Bonus Tip"),
                        [&](const AdShowInfo& info) { answers.push_back(info.Success); });
    auto& sdk = net.manager().rewarded;
    sdk.shown.Raise();
    EXPECT_TRUE(answers.empty()) << "on the screen is not yet earned";
    sdk.completed.Raise();
    sdk.closed.Raise();
    // Completing the ad gave the one answer so far; the closing that followed added none.
    EXPECT_EQ(answers, std::vector<bool>{true});
    // A click still reaches the callback after the ad was closed, so a caller cannot take the
    // first answer as the last.
    sdk.clicked.Raise();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(net.manager().calls, (Lines{"show rewarded", "load rewarded", "load rewarded"}));
}

TEST(MediationUnits, TheBannerShowsByBecomingVisibleAndEachImpressionAnswersTrue) {
    StartedNetwork net;
    auto& banner = net.manager().banner;
    EXPECT_FALSE(net.service->IsAdReady(AdType::Banner));
    net.service->ShowAd(AdType::Banner, std::make_shared<AdUnitPlace>("banner"),
                        [](const AdShowInfo&) {});
    // A request made while the banner is not ready leaves it hidden, and becoming ready later does
    // not make up for it; the test has to ask again.
    EXPECT_FALSE(banner.active);
    banner.ready = true;
    int answers = 0;
    net.service->ShowAd(AdType::Banner, std::make_shared<AdUnitPlace>("banner"),
                        [&](const AdShowInfo& info) { answers += info.Success ? 1 : 0; });
    EXPECT_TRUE(banner.active);
    banner.impression.Raise(Impression(AdKind::Banner, 0.0001));
    banner.impression.Raise(Impression(AdKind::Banner, 0.0001));
    // The callback stays attached between impressions: two raised, two counted.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(net.manager().calls, Lines{});  // the banner view loads by itself
}

TEST(MediationUnits, AShowFailureAnswersFalseAndAFailedLoadIsRetriedAfterOneRealSecond) {
    StartedNetwork net;
    net.manager().interReady = true;
    std::vector<bool> answers;
    net.service->ShowAd(AdType::Inter, std::make_shared<AdUnitPlace>("Inter"),
                        [&](const AdShowInfo& info) { answers.push_back(info.Success); });
    net.manager().interstitial.showFailed.Raise("expired");
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Clears the journal so that calls made up to the show failure do not mix with the retry
    // checked below.
    net.manager().calls.clear();
    net.manager().interstitial.loadFailed.Raise(204);
    // The load is not repeated at once: one wait of 1 second is queued with the runner first.
    EXPECT_EQ(net.runner->Waits(), std::vector<double>{1});
    // The fake runner finishes the wait by hand, so the test takes no real second.
    net.runner->EndAllWaits();
    EXPECT_EQ(net.manager().calls, Lines{"load inter"});
}

TEST(MediationUnits, TheUnitsHaveNoKeyAndReportTheirPaidImpressions) {
    StartedNetwork net;
    std::vector<std::string> paid;
    for (const auto& unit : net.service->AdUnits()) {
        // An absent unit would be a null pointer, so the loop stops the test here before using it.
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Key(), nullptr);
        unit->OnAdRevenuePaid().Subscribe([&](auto info) { paid.push_back(info->AdFormat()); });
    }
    net.manager().rewarded.impression.Raise(Impression(AdKind::Rewarded, 0.0012));
    net.manager().interstitial.impression.Raise(Impression(AdKind::Interstitial, 0.003));
    // The subscriptions went to the three units, but the banner raised nothing, so two formats
    // arrive, in the order they were raised.
    EXPECT_EQ(paid, (Lines{"rewarded", "interstitial"}));
}

}  // namespace
