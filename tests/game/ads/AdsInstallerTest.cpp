/*
 * Runs the start-up scene on a headless engine with a scripted mediation SDK and checks when the
 * game scene opens. SetUp registers both scenes, loads the first and runs one frame. The tests
 * then advance engine time or end the SDK's start-up, and read the active scene index and how
 * often the game scene was built.
 */
#include "game/ads/AdsInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/infrastructure/ProjectContext.h"
#include "libs/ads/IAdsService.h"
#include "libs/mediation/FakeMediationSdk.h"

// The start-up wait: the game scene opens when the ad network has started, or after ten seconds
// of real time whatever the network does, and only once.

namespace {

using Morvane::Environment::Ads::AdType;

constexpr double kLongestWait = 10.0;  // real seconds

class AdsInstallerTest : public testing::Test {
  protected:
    void SetUp() override {
        backends::HeadlessServices services;
        services.mediation = &sdk;
        host = std::make_unique<backends::HeadlessEngine>(backends::HeadlessEngine::DefaultConfig(),
                                                          std::filesystem::path(), services);
        engine::SceneManager& scenes = host->engine().scenes();
        scenes.Register(0, "Startup", [this](engine::World& world) {
            engine::GameObject& context = world.CreateObject("ProjectContext");
            auto& project = context.AddComponent<numbers::ProjectContext>();
            context.AddComponent<ADs::AdsInstaller>().SetContainer(project.Container());
            // Points into the ProjectContext component. A test resolves the ad service through it
            // after the game scene has opened, so that component has to survive the scene change.
            container = &project.Container();
        });
        // The scene index cannot tell one opening from two, so each build is counted.
        scenes.Register(1, "Game", [this](engine::World& /*world*/) { ++gameScenes; });
        scenes.LoadScene(0);
        host->Step();
    }

    int Scene() { return host->engine().scenes().activeSceneIndex(); }

    engine::LogCapture log;
    // Declared before the host, which holds a pointer to it, so that the host is destroyed first.
    mediation_testing::FakeMediationSdk sdk;
    std::unique_ptr<backends::HeadlessEngine> host;
    engine::DiContainer* container = nullptr;
    int gameScenes = 0;
};

TEST_F(AdsInstallerTest, ANetworkThatStartsInTimeOpensTheGameAtOnceAndOnlyThen) {
    host->Advance(3.0);
    EXPECT_EQ(Scene(), 0);
    sdk.EndStartUp(true);
    host->Step();
    EXPECT_EQ(Scene(), 1);
    // Takes the clock to about 13 seconds, past the limit, to show that the expired wait does not
    // open the game a second time.
    host->Advance(kLongestWait);
    EXPECT_EQ(gameScenes, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has not finished starting"));
}

TEST_F(AdsInstallerTest, ANetworkThatHangsIsWaitedForTenSecondsAndItsAdsComeWhenItStarts) {
    // Stops at 9.9 seconds with the start-up scene still active. The next 0.2 seconds go to 10.1,
    // so the limit lies between the two.
    host->Advance(kLongestWait - 0.1);
    EXPECT_EQ(Scene(), 0);
    host->Advance(0.2);
    EXPECT_EQ(Scene(), 1);
    EXPECT_EQ(gameScenes, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has not finished starting"));
    ASSERT_NE(container, nullptr);
    // The service is already there although the network has not started, so the game can hold it
    // from its first frame.
    const auto service = container->Resolve<Morvane::Ads::IAdsService>();
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->AdUnits().size(), 3U);
    for (const auto& unit : service->AdUnits()) {
        EXPECT_NE(unit, nullptr);
    }
    // The units asked the network for ads at once; once it is up, an ad that loads is ready.
    EXPECT_EQ(sdk.manager.calls.size(), 2U);
    sdk.EndStartUp(true);
    host->Step();
    EXPECT_EQ(gameScenes, 1) << "the late start-up opens nothing again";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "reported its start-up again"));
    sdk.manager.rewardedReady = true;
    EXPECT_TRUE(service->IsAdReady(AdType::Rewarded));
}

}  // namespace
