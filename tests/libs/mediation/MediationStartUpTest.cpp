/*
 * Checks the way from starting the mediation SDK to a usable ads service, one layer at a time: the
 * initializer, the builder that waits for it, and the wrapper that takes both from the game's
 * container. The fake SDK holds its answer back until EndStartUp is called, so a test can look at
 * the state before, during and after that moment. The rule running through the tests is that a
 * start-up ends once, whether it succeeded or failed, and that units can be made only from then
 * on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "game/infrastructure/CreatorInDiContainer.h"
#include "libs/ads/AdUnitPlace.h"
#include "libs/ads/FakeRoutineRunner.h"
#include "libs/mediation/FakeMediationSdk.h"
#include "libs/mediation/MediationInitializer.h"
#include "libs/mediation/MediationSdkAds.h"
#include "libs/mediation/MediationServiceBuilder.h"

namespace {

using ads_testing::FakeRoutineRunner;
using mediation_testing::FakeMediationSdk;
using MediationWrapper::MediationInitializer;
using MediationWrapper::MediationSdkAds;
using MediationWrapper::MediationServiceBuilder;
using Morvane::Ads::AdShowInfo;
using Morvane::Ads::AdUnits::AdUnitPlace;
using Morvane::Environment::Ads::AdType;
using Lines = std::vector<std::string>;

TEST(MediationInitializer, AFailedStartUpEndsTheStartUpLikeASuccessfulOne) {
    for (const bool success : {true, false}) {
        FakeMediationSdk sdk;
        MediationInitializer initializer(&sdk);
        int ended = 0;
        initializer.OnMediationInitialized().Subscribe([&] { ++ended; });
        initializer.Initialize();
        // Initialize only asks the SDK to start; the state changes when the SDK answers.
        EXPECT_FALSE(initializer.IsInitialized());
        // The capture has to exist before the start-up ends, or the line logged at that moment
        // would be missed. The same warning is expected for success and for failure.
        engine::LogCapture log;
        sdk.EndStartUp(success);
        EXPECT_TRUE(initializer.IsInitialized()) << success;
        EXPECT_EQ(ended, 1) << success;
        EXPECT_EQ(initializer.MediationManager().get(), &sdk.manager);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mediation init!"));
    }
}

TEST(MediationInitializer, TheStartUpEndsOnceHoweverOftenTheSdkSaysSo) {
    FakeMediationSdk sdk;
    MediationInitializer initializer(&sdk);
    int ended = 0;
    initializer.OnMediationInitialized().Subscribe([&] { ++ended; });
    initializer.Initialize();
    // A second Initialize must not start the SDK again, so starts stays at 1.
    initializer.Initialize();
    sdk.EndStartUp(true);
    // The repeated answer differs from the first, so this also shows that a late failure raises no
    // second event.
    sdk.EndStartUp(false);
    EXPECT_EQ(sdk.starts, 1);
    EXPECT_EQ(ended, 1);
}

TEST(MediationInitializer, AListenerThatComesAfterTheInitializerIsGoneDoesNothing) {
    FakeMediationSdk sdk;
    {
        MediationInitializer initializer(&sdk);
        initializer.Initialize();
    }
    sdk.EndStartUp(true);  // must not touch the destroyed initializer (the sanitizers check)
    SUCCEED();
}

TEST(MediationServiceBuilder, AStartUpThatEndsInsideStartStillBuildsOverTheManager) {
    FakeMediationSdk sdk;
    // The fake now answers within the start call itself, so the start-up is over before the
    // builder's constructor returns. The builder has to be listening before it starts the SDK to
    // end up with a factory.
    sdk.endInsideStart = true;
    MediationServiceBuilder builder(std::make_shared<FakeRoutineRunner>(), &sdk);
    EXPECT_TRUE(builder.Initializer().IsInitialized());
    ASSERT_TRUE(builder.HasUnitsFactory());
    builder.QuickBuild();
    sdk.manager.interReady = true;
    EXPECT_TRUE(builder.GetResult()->IsAdReady(AdType::Inter));
}

TEST(MediationServiceBuilder, ItsFactoryExistsBeforeLaterListenersHearOfTheStartUp) {
    FakeMediationSdk sdk;
    MediationServiceBuilder builder(std::make_shared<FakeRoutineRunner>(), &sdk);
    EXPECT_FALSE(builder.HasUnitsFactory());
    bool factoryThere = false;
    // This listener joins after the builder was constructed and reads the builder's state from
    // inside the event. It finds the factory only if the builder has made it earlier in the same
    // round.
    builder.Initializer().OnMediationInitialized().Subscribe(
        [&] { factoryThere = builder.HasUnitsFactory(); });
    sdk.EndStartUp(false);
    EXPECT_TRUE(factoryThere);
}

TEST(MediationServiceBuilder, UnitsAskedForBeforeTheStartUpHasEndedStayAbsent) {
    FakeMediationSdk sdk;
    MediationServiceBuilder builder(std::make_shared<FakeRoutineRunner>(), &sdk);
    engine::LogCapture log;
    builder.QuickBuild();
    const auto service = builder.GetResult();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before the mediation SDK has started"));
    // The service is still built, but its slots hold null units, so code that walks AdUnits must
    // check each entry.
    for (const auto& unit : service->AdUnits()) {
        EXPECT_EQ(unit, nullptr);
    }
    EXPECT_FALSE(service->IsAdReady(AdType::Rewarded));
    // Showing through an absent unit must simply return; a crash here would fail the test.
    service->ShowAd(AdType::Rewarded, std::make_shared<AdUnitPlace>(), [](const AdShowInfo&) {});
}

// The wrapper is handed the game's creator, as the start-up installer hands it.
struct ContainerWorld {
    // The members are initialised before this body runs, so the address of sdk and the runner are
    // ready to hand over. The container is declared ahead of the creator, which is built from it.
    ContainerWorld() {
        world.services().mediation = &sdk;
        container.BindInstance<Morvane::Modules::CoreModule::IRoutineRunner>(runner);
    }
    engine::World world;
    FakeMediationSdk sdk;
    std::shared_ptr<FakeRoutineRunner> runner = std::make_shared<FakeRoutineRunner>();
    engine::DiContainer container;
    std::shared_ptr<numbers::ICreator> creator =
        std::make_shared<numbers::CreatorInDiContainer>(container);
};

TEST(MediationSdkAds, StartsTheWorldsSdkAndOnceItHasStartedLoadsEveryUnitInOrder) {
    ContainerWorld w;
    MediationSdkAds ads(w.creator);
    EXPECT_EQ(w.sdk.starts, 1);
    ASSERT_NE(ads.Builder(), nullptr);
    // A failed start-up is used here too: the units must still be made and asked to load.
    w.sdk.EndStartUp(false);
    const auto service = ads.CreateAdsService();
    EXPECT_EQ(ads.AdsService(), service);
    // The journal has no banner line, and the interstitial comes before the rewarded ad.
    EXPECT_EQ(w.sdk.manager.calls, (Lines{"load inter", "load rewarded"}));
    EXPECT_EQ(service->Initializer(), &ads.Builder()->Initializer());
    EXPECT_NE(ads.CreateAnalytics(), nullptr);
}

TEST(MediationSdkAds, WithNoSdkTheStartUpEndsAtOnceAndNothingIsEverReady) {
    engine::World world;                                       // its services name no ad network
    auto container = std::make_shared<engine::DiContainer>();  // any creator with Instantiate
    container->BindInstance<Morvane::Modules::CoreModule::IRoutineRunner>(
        std::make_shared<FakeRoutineRunner>());
    engine::LogCapture log;
    MediationSdkAds ads(container);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No mediation SDK"));
    // Without an SDK nobody would ever report the end, so the start-up must count as over right
    // after construction.
    ASSERT_TRUE(ads.Builder()->Initializer().IsInitialized());
    const auto service = ads.CreateAdsService();
    bool answered = false;
    for (const AdType type : {AdType::Inter, AdType::Rewarded, AdType::Banner}) {
        EXPECT_FALSE(service->IsAdReady(type));
        service->ShowAd(type, std::make_shared<AdUnitPlace>(),
                        [&](const AdShowInfo&) { answered = true; });
    }
    // One flag serves the three ad types: none of the callbacks may run, not even with a failed
    // answer.
    EXPECT_FALSE(answered);
}

}  // namespace
