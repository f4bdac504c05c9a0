/*
 * Runs the ad commands of CommandAdsFactory against a service that the tests control.
 * ScriptedAdsService keeps each request with its type, its place and an answer callback, so a test
 * decides when and how a show ends. An answer goes to the callback given to Execute and, on
 * success, on to the factory's AdShowed subscribers. The last test uses NeverReadyAdsService
 * instead, which takes a request and leaves it unanswered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/ads/AdUnitPlace.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/NeverReadyAdsService.h"
#include "support/ScriptedAdsService.h"

namespace {

using Morvane::Ads::AdShowInfo;
using Morvane::Ads::CommandAdsFactory;
using Morvane::Ads::AdUnits::AdUnitPlace;
using Morvane::Environment::Ads::AdType;

using testing_support::ScriptedAdsService;

TEST(CommandAds, TheCallerHearsFirstAndOnlyASuccessRaisesAdShowed) {
    auto service = std::make_shared<ScriptedAdsService>();
    CommandAdsFactory factory(service);
    std::vector<std::string> heard;
    factory.SubscribeAdShowed(
        [&](AdType type) { heard.push_back("showed " + std::to_string(static_cast<int>(type))); });
    factory.ShowReward(AdUnitPlace("Bonus Tip")).Execute([&](bool success) {
        heard.push_back(success ? "caller true" : "caller false");
    });
    ASSERT_EQ(service->requests.size(), 1U);
    EXPECT_EQ(service->requests[0].type, AdType::Rewarded);
    EXPECT_EQ(service->requests[0].place, "Bonus Tip");
    // One request is answered twice to compare both outcomes. The true answer gives "caller true"
    // and then "showed 1", as Rewarded has the number 1; the false one gives "caller false" and
    // raises nothing.
    service->requests[0].answer(AdShowInfo(nullptr, true, nullptr));
    service->requests[0].answer(AdShowInfo(nullptr, false, nullptr));
    EXPECT_EQ(heard, (std::vector<std::string>{"caller true", "showed 1", "caller false"}));
}

TEST(CommandAds, WithNoCallerASuccessStillRaisesAdShowedWithItsKind) {
    auto service = std::make_shared<ScriptedAdsService>();
    CommandAdsFactory factory(service);
    std::vector<AdType> showed;
    factory.SubscribeAdShowed([&](AdType type) { showed.push_back(type); });
    // A null callback is allowed: it must not stop the success from reaching the subscribers.
    factory.ShowInter(AdUnitPlace()).Execute(nullptr);
    factory.ShowBanner(AdUnitPlace()).Execute(nullptr);
    ASSERT_EQ(service->requests.size(), 2U);
    // A place made without a name reads "MainView".
    EXPECT_EQ(service->requests[0].place, "MainView");
    for (auto& request : service->requests) {
        request.answer(AdShowInfo(nullptr, true, nullptr));
    }
    EXPECT_EQ(showed, (std::vector<AdType>{AdType::Inter, AdType::Banner}));
}

TEST(CommandAds, AnAnswerAfterTheFactoryIsGoneReachesOnlyTheCaller) {
    auto service = std::make_shared<ScriptedAdsService>();
    bool heard = false;
    {
        CommandAdsFactory factory(service);
        // FAIL returns from this lambda only, so the test would still run on to its last check.
        factory.SubscribeAdShowed([](AdType) { FAIL() << "the factory is gone"; });
        factory.ShowReward(AdUnitPlace("all bonuses")).Execute([&](bool) { heard = true; });
    }
    // The service outlives the factory and still holds the request, so a late answer must not
    // touch the destroyed factory.
    service->requests[0].answer(AdShowInfo(nullptr, true, nullptr));
    EXPECT_TRUE(heard);
}

TEST(CommandAds, WithNoAdNetworkNothingIsReadyAndNoAnswerComes) {
    auto service = std::make_shared<Morvane::Ads::NeverReadyAdsService>();
    CommandAdsFactory factory(service);
    bool answered = false;
    factory.ShowReward(AdUnitPlace("all bonuses")).Execute([&](bool) { answered = true; });
    // Silence is not a failure report: the callback is not even called with false, so code that
    // waits for it would not go on.
    EXPECT_FALSE(answered);
    for (const AdType type : {AdType::Inter, AdType::Rewarded, AdType::Banner}) {
        EXPECT_FALSE(service->IsAdReady(type));
    }
}

}  // namespace
