#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/desktop/TestAdNetwork.h"
#include "backends/sdl/OffscreenPlatform.h"
#include "backends/sdl/PictureFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clocks.h"
#include "scenes/GameScene.h"

namespace {

using testing_support::Pixel;

// The test network's pictures over the real game scene, drawn by the SDL renderer. With
// NUMBERS_AD_SCREENSHOTS set to a folder, the frames are also written there to be looked at.
class TestAdPictures : public testing_support::OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (!platform) {
            return;
        }
        engine::RandomSource::Global().Seed(7);
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        engine = std::make_unique<engine::Engine>(
            config, engine::Backend{&clock, &platform->input(), &platform->renderer()});
        engine->store().SetInt("Tutorial", 1);
        engine->store().SetInt("LevelsReload", 1);
        engine->scenes().Register(scenes::GameScene::kBuildIndex, "Game", scenes::GameScene::Build);
        engine->scenes().LoadScene(scenes::GameScene::kBuildIndex);
        network = std::make_unique<backends::TestAdNetwork>(backends::TestAdNetworkConfig{});
        network->Start({});
        Run(2.0);  // the board dealt, the network started and its banner loaded
    }

    void TearDown() override {
        network.reset();
        engine.reset();
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            clock.Advance(1.0 / 120.0);
            engine->RunFrame();
        }
    }

    backends::sdl::PixelImage Shot(const std::string& name) {
        backends::sdl::PixelImage frame = Frame();
        if (const char* folder = std::getenv("NUMBERS_AD_SCREENSHOTS")) {
            const std::filesystem::path file = std::filesystem::path(folder) / (name + ".png");
            EXPECT_TRUE(backends::sdl::SavePicture(frame, frame.width, frame.height, file));
        }
        return frame;
    }

    // Pixels in the rectangle within `tolerance` of the colour.
    static int CountNear(const backends::sdl::PixelImage& frame, const engine::Rect& r,
                         engine::Color color, int tolerance) {
        const Pixel target = ToPixel(color);
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                count += Distance(frame.At(x, y), target) <= tolerance ? 1 : 0;
            }
        }
        return count;
    }

    engine::LogCapture logs;
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<backends::TestAdNetwork> network;
};

TEST_F(TestAdPictures, TheBannerIsAStripAcrossTheBottomWithItsCaption) {
    ASSERT_TRUE(network->Banner().IsReady());
    network->Banner().SetActive(true);
    Run(0.1);
    const backends::sdl::PixelImage frame = Shot("banner");
    const engine::Color strip = engine::Color::Rgb(0xFFF3D1);
    EXPECT_EQ(frame.At(4, 930), ToPixel(strip));
    EXPECT_EQ(frame.At(535, 955), ToPixel(strip));
    EXPECT_NE(frame.At(4, 890), ToPixel(strip));  // the game above it is untouched
    // The caption's dark ink in the middle of the strip.
    EXPECT_GT(CountNear(frame, {120, 905, 300, 50}, engine::Color::Rgb(0x1F2430), 60), 150);
}

TEST_F(TestAdPictures, AnInterstitialCoversTheGameWithItsCardAndThenItsCloseButton) {
    network->Banner().SetActive(true);
    network->LoadInterstitial();
    Run(1.1);
    ASSERT_TRUE(network->IsInterstitialReady());
    network->ShowInterstitial();
    Run(0.1);
    backends::sdl::PixelImage frame = Shot("interstitial");
    // The backdrop darkens everything around the card, the banner included.
    for (const auto& [x, y] : {std::pair{10, 300}, std::pair{270, 100}, std::pair{10, 930}}) {
        const Pixel p = frame.At(x, y);
        EXPECT_LT(p.r + p.g + p.b, 120) << x << "," << y;
    }
    EXPECT_EQ(frame.At(60, 230), ToPixel(engine::Color::White()));         // the card
    EXPECT_EQ(frame.At(100, 430), ToPixel(engine::Color::Rgb(0x3B7DDD)));  // its creative
    EXPECT_GT(CountNear(frame, {90, 236, 360, 70}, engine::Color::Rgb(0x1F2430), 60), 300);
    const engine::Color closeFill = engine::Color::Rgb(0x2D333D);
    EXPECT_LT(CountNear(frame, {400, 18, 120, 48}, closeFill, 10), 100);  // none yet

    Run(5.0);
    frame = Shot("interstitial-closable");
    EXPECT_GT(CountNear(frame, {400, 18, 120, 48}, closeFill, 10), 2000);
}

TEST_F(TestAdPictures, ARewardedAdIsGreenAndSaysWhenTheRewardIsEarned) {
    network->LoadRewarded();
    Run(1.1);
    network->ShowRewarded();
    Run(5.1);
    const backends::sdl::PixelImage frame = Shot("rewarded-closable");
    EXPECT_EQ(frame.At(100, 430), ToPixel(engine::Color::Rgb(0x2E9E5B)));
    // "Reward earned" in light ink left of the close button, not under it.
    EXPECT_GT(CountNear(frame, {150, 20, 240, 44}, engine::Color::Rgb(0xF4F6FA), 60), 100);
}

}  // namespace
