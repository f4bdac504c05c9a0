/*
 * Drives the test ad network on a headless engine with simulated time and checks its events,
 * overlay, banner strip and error texts. The fixture writes every notification into one journal,
 * so a test can compare both what was heard and in what order. The usual path is start, wait out
 * the delay, load, wait out the latency, show, let the countdown run and close. Most notifications
 * come from the frame loop, so a test must step a frame before it looks; clicks and closing are
 * heard at once. Later tests destroy the world or the network midway and check what remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/desktop/TestAdErrors.h"
#include "backends/desktop/TestAdNetwork.h"
#include "backends/desktop/TestBannerStrip.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using backends::TestAdKind;
using backends::TestAdNetwork;
using Journal = std::vector<std::string>;

// The test network on the headless engine, every notification written into one journal.
class TestAdNetworkTest : public testing::Test {
  protected:
    static constexpr double kLatency = 0.25;
    static constexpr double kCountdown = 3.0;
    static constexpr double kRefresh = 10.0;

    static backends::TestAdNetworkConfig Config() {
        backends::TestAdNetworkConfig config;
        config.startDelay = 0.5;
        config.closeCountdown = kCountdown;
        config.bannerRefresh = kRefresh;
        for (const TestAdKind kind :
             {TestAdKind::Interstitial, TestAdKind::Rewarded, TestAdKind::Banner}) {
            // One latency for all units, so a single advance by kLatency is enough for a load of
            // any kind.
            config.Unit(kind).loadLatency = kLatency;
        }
        // Gives the rewarded unit a network name of its own, so a mix-up between units shows in
        // the overlay text and the impression.
        config.rewarded.networkName = "GoogleAds";
        return config;
    }

    void SetUp() override { Make(Config()); }

    // Rebuilds everything from scratch, so a test can call it again with other settings. The old
    // network goes before its engine, and the new one is made once the new engine exists. The
    // listeners belong to the network object, so they are attached anew each time.
    void Make(const backends::TestAdNetworkConfig& config) {
        network.reset();
        host.reset();  // one world at a time
        journal.clear();
        impressions.clear();
        host = std::make_unique<backends::HeadlessEngine>();
        network = std::make_unique<TestAdNetwork>(config);
        Listen(network->interstitial, "inter");
        Listen(network->rewarded, "rewarded");
        engine::IBannerView& banner = network->Banner();
        banner.loaded.Subscribe([this] { journal.push_back("banner:loaded"); });
        banner.clicked.Subscribe([this] { journal.push_back("banner:clicked"); });
        banner.failed.Subscribe(
            [this](int code) { journal.push_back("banner:failed " + std::to_string(code)); });
        banner.impression.Subscribe([this](const engine::ImpressionData& data) {
            journal.push_back("banner:impression");
            impressions.push_back(data);
        });
    }

    // The kind is captured by value, since the string passed in is a temporary that is gone long
    // before the events fire.
    void Listen(engine::FullScreenAdEvents& events, const std::string& kind) {
        events.clicked.Subscribe([this, kind] { journal.push_back(kind + ":clicked"); });
        events.loaded.Subscribe([this, kind] { journal.push_back(kind + ":loaded"); });
        events.loadFailed.Subscribe([this, kind](int code) {
            journal.push_back(kind + ":loadFailed " + std::to_string(code));
        });
        events.impression.Subscribe([this, kind](const engine::ImpressionData& data) {
            journal.push_back(kind + ":impression");
            impressions.push_back(data);
        });
        events.shown.Subscribe([this, kind] { journal.push_back(kind + ":shown"); });
        events.closed.Subscribe([this, kind] { journal.push_back(kind + ":closed"); });
        events.completed.Subscribe([this, kind] { journal.push_back(kind + ":completed"); });
        events.showFailed.Subscribe([this, kind](const std::string& why) {
            journal.push_back(kind + ":showFailed " + why);
        });
    }

    // Started; unless told otherwise, the banner's first load has answered too.
    void StartNetwork(bool settleBanner = true) {
        // An empty listener is allowed. Advancing by 0.5 matches the configured start delay.
        network->Start({});
        host->Advance(0.5);
        ASSERT_TRUE(network->IsStarted());
        // The banner loads by itself once the network has started, without being asked. Waiting it
        // out here keeps its event from landing in the middle of a test about another ad.
        if (settleBanner) {
            host->Advance(kLatency);
        }
        // Clears the start-up events, so a test's journal holds just what it caused.
        journal.clear();
    }

    // Started, with an ad of the kind loaded.
    void Ready(TestAdKind kind) {
        StartNetwork();
        Load(kind);
        host->Advance(kLatency);
        ASSERT_TRUE(IsReady(kind));
        journal.clear();
    }

    void Load(TestAdKind kind) {
        // Whatever is not Rewarded counts as an interstitial here and in the two helpers below; a
        // banner has no place in them.
        kind == TestAdKind::Rewarded ? network->LoadRewarded() : network->LoadInterstitial();
    }
    void Show(TestAdKind kind) {
        kind == TestAdKind::Rewarded ? network->ShowRewarded() : network->ShowInterstitial();
    }
    bool IsReady(TestAdKind kind) const {
        return kind == TestAdKind::Rewarded ? network->IsRewardedReady()
                                            : network->IsInterstitialReady();
    }

    // Gives an empty list when no overlay is up.
    std::vector<std::string> OverlayTexts() const {
        std::vector<std::string> texts;
        if (const backends::TestAdOverlay* overlay = network->overlay()) {
            for (const engine::Text* text :
                 overlay->gameObject().GetComponentsInChildren<engine::Text>()) {
                texts.push_back(text->text);
            }
        }
        return texts;
    }

    // Looks at the root objects by name, so it also finds leftovers that the network itself no
    // longer knows about.
    bool AnyTestAdObjects() const {
        for (engine::GameObject* root : host->world().Roots()) {
            if (root->name() == "TestAds") {
                return true;
            }
        }
        return false;
    }

    void Tap(engine::Vec2 at) {
        // Down and up are put in separate frames, so that the UI sees a press and then a release.
        host->input().Down(0, at);
        host->Step();
        host->input().Up(0);
        host->Step();
    }

    engine::LogCapture logs;  // keeps the network's lines off standard error
    // Declared before the network, so at the end of a test the network is destroyed first, while
    // its world still exists.
    std::unique_ptr<backends::HeadlessEngine> host;
    std::unique_ptr<TestAdNetwork> network;
    Journal journal;
    std::vector<engine::ImpressionData> impressions;
};

TEST_F(TestAdNetworkTest, EachStartListenerHearsSuccessOnceFromTheFrameLoop) {
    int first = 0;
    engine::IMediationAdManager& manager =
        network->Start([&first](bool success, const std::string& error) {
            EXPECT_TRUE(success);
            EXPECT_EQ(error, "");
            ++first;
        });
    // Start hands back the network itself as the manager, not a separate object.
    EXPECT_EQ(&manager, static_cast<engine::IMediationAdManager*>(network.get()));
    // 0.45 seconds is just short of the 0.5 delay; the 0.1 that follows takes it past.
    host->Advance(0.45);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(network->IsStarted());
    host->Advance(0.1);
    EXPECT_EQ(first, 1);

    // A later Start answers too, from the next frame and not from inside the call.
    int second = 0;
    network->Start([&second](bool /*success*/, const std::string& /*error*/) { ++second; });
    EXPECT_EQ(second, 0);
    host->Step();
    EXPECT_EQ(second, 1);
    // Plenty of further frames, to show that each listener is dropped after its one answer.
    host->Advance(5.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TestAdNetworkTest, LoadsAnswerAfterTheirLatencyWithTheConfiguredOutcome) {
    struct Case {
        TestAdKind kind;
        bool fill;
        int code;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {TestAdKind::Interstitial, true, 204, "inter:loaded"},
        {TestAdKind::Interstitial, false, 204, "inter:loadFailed 204"},
        {TestAdKind::Rewarded, true, 204, "rewarded:loaded"},
        {TestAdKind::Rewarded, false, 500, "rewarded:loadFailed 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        backends::TestAdNetworkConfig config = Config();
        config.Unit(c.kind).fill = c.fill;
        config.Unit(c.kind).failureCode = c.code;
        // The fill and failure code are set before the network is built, replacing the one SetUp
        // made.
        Make(config);
        StartNetwork();
        Load(c.kind);
        // Checks both sides of the 0.25 second latency: nothing after 0.2, the answer by 0.3.
        host->Advance(kLatency - 0.05);
        EXPECT_TRUE(journal.empty());
        host->Advance(0.1);
        EXPECT_EQ(journal, Journal{c.expected});
        EXPECT_EQ(IsReady(c.kind), c.fill);
    }
}

// Asks while a load is out and again once the ad is ready. One loaded event in all shows that both
// extra calls were ignored, and the last wait is long enough for a second answer to turn up.
TEST_F(TestAdNetworkTest, LoadingAgainWhileLoadingOrLoadedAsksNothingMore) {
    StartNetwork();
    network->LoadInterstitial();
    host->Step();
    network->LoadInterstitial();
    host->Advance(kLatency);
    network->LoadInterstitial();
    host->Advance(kLatency * 2);
    EXPECT_EQ(journal, Journal{"inter:loaded"});
    EXPECT_TRUE(network->IsInterstitialReady());
    EXPECT_FALSE(network->IsRewardedReady());
}

// The outcome is fixed when a load begins. The first load fills despite the change, the second
// begins with fill off and fails, and the third begins after it is back on.
TEST_F(TestAdNetworkTest, AFillChangeAppliesToLoadsThatBeginAfterIt) {
    StartNetwork();
    network->LoadRewarded();
    network->SetFill(TestAdKind::Rewarded, false);  // the load already out still fills
    host->Advance(kLatency);
    network->ShowRewarded();
    host->Step();
    // The first ad is still on screen: a new load may begin once the ready ad has been used.
    network->LoadRewarded();
    host->Advance(kLatency);
    network->SetFill(TestAdKind::Rewarded, true);
    network->LoadRewarded();
    host->Advance(kLatency);
    EXPECT_EQ(journal, (Journal{"rewarded:loaded", "rewarded:shown", "rewarded:impression",
                                "rewarded:loadFailed 204", "rewarded:loaded"}));
}

// Only one frame passes, far less than the 0.5 second start delay. The load fails at once instead
// of waiting for the start to end.
TEST_F(TestAdNetworkTest, ALoadBeforeTheStartUpHasEndedFailsAsNotStarted) {
    network->Start({});
    network->LoadInterstitial();
    host->Step();
    EXPECT_EQ(journal, Journal{"inter:loadFailed 503"});
    EXPECT_EQ(network->ErrorMessage(backends::TestAdErrors::kNotStarted),
              "The ad network has not finished starting");
}

TEST_F(TestAdNetworkTest, AnInterstitialShowsAsAnOverlayThatClosesAfterItsCountdown) {
    Ready(TestAdKind::Interstitial);
    network->ShowInterstitial();
    EXPECT_TRUE(journal.empty());  // heard from the frame loop, not from inside the call
    // The state changes inside the call, although the events wait for the frame. The loaded ad is
    // used up at the same time, so it is no longer ready.
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::Interstitial);
    EXPECT_EQ(network->ShowingName(), "inter");
    EXPECT_FALSE(network->IsInterstitialReady());
    host->Step();
    EXPECT_EQ(journal, (Journal{"inter:shown", "inter:impression"}));
    ASSERT_EQ(impressions.size(), 1U);
    EXPECT_EQ(impressions[0].adKind, engine::ImpressionData::AdKind::Interstitial);
    EXPECT_DOUBLE_EQ(impressions[0].revenue, 0.004);
    EXPECT_EQ(impressions[0].networkName, "TestNetwork");
    EXPECT_EQ(impressions[0].adUnitIdentifier, "test-interstitial");
    // The number at the end counts the unit's creatives, and this is its first.
    EXPECT_EQ(impressions[0].creativeIdentifier, "test-interstitial-1");

    const std::vector<std::string> texts = OverlayTexts();
    for (const char* expected : {"Test ad", "Interstitial", "served by TestNetwork"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    // A plain pointer, good while the overlay is up; the object goes soon after Close.
    const backends::TestAdOverlay* overlay = network->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform().WorldRect(), (engine::Rect{0, 0, 540, 960}));
    EXPECT_EQ(overlay->CountdownText(), "Close in 3");
    host->Advance(1.0);
    EXPECT_EQ(overlay->CountdownText(), "Close in 2");
    // About half a second is left now and the text says 1, so the remaining time is rounded up.
    host->Advance(1.5);
    EXPECT_EQ(overlay->CountdownText(), "Close in 1");
    EXPECT_FALSE(overlay->CloseButtonShown());
    // Closing is refused until the countdown has ended, and a refusal adds nothing to the journal.
    EXPECT_FALSE(network->Close());
    EXPECT_EQ(journal.size(), 2U);

    host->Advance(0.5);
    EXPECT_TRUE(overlay->CloseButtonShown());
    // This reference can tell when its object has been destroyed, which the plain pointer cannot.
    const engine::Ref<const backends::TestAdOverlay> shown(overlay);
    EXPECT_TRUE(network->Close());
    // Closed is heard from inside the call, with no frame in between, unlike shown and impression.
    EXPECT_EQ(journal.back(), "inter:closed");
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::None);
    // The network lets go of the overlay at once; the object itself is gone after the next frame.
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_FALSE(network->Close());  // once only
    host->Step();
    EXPECT_TRUE(shown.IsGone());
    EXPECT_EQ(journal.size(), 3U);
}

// A window that draws only when something is due relies on nextDueIn to know when to wake. If it
// gave more than a second here, the countdown text would stand still; the small margin allows for
// rounding.
TEST_F(TestAdNetworkTest, ARestingWindowWakesForEveryTickOfTheCountdown) {
    Ready(TestAdKind::Interstitial);
    network->ShowInterstitial();
    host->Step();
    for (int tick = 0; tick < 3; ++tick) {
        const std::optional<double> due = host->engine().Activity().nextDueIn;
        ASSERT_TRUE(due.has_value());
        EXPECT_LE(*due, 1.0 + 1e-6);
        host->Advance(1.0);
    }
    EXPECT_TRUE(network->overlay()->CloseButtonShown());
}

TEST_F(TestAdNetworkTest, ARewardedAdCompletesBeforeItCloses) {
    Ready(TestAdKind::Rewarded);
    network->ShowRewarded();
    host->Step();
    const std::vector<std::string> texts = OverlayTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Rewarded video"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "served by GoogleAds"), texts.end());
    ASSERT_EQ(impressions.size(), 1U);
    EXPECT_DOUBLE_EQ(impressions[0].revenue, 0.012);
    EXPECT_EQ(impressions[0].networkName, "GoogleAds");
    EXPECT_EQ(impressions[0].adKind, engine::ImpressionData::AdKind::Rewarded);
    // Half a second before the end the reward must not have been given yet.
    host->Advance(kCountdown - 0.5);
    EXPECT_EQ(journal, (Journal{"rewarded:shown", "rewarded:impression"}));
    // Earned as the countdown runs out, whether or not the player ever closes the ad.
    host->Advance(0.5);
    EXPECT_EQ(network->overlay()->CountdownText(), "Reward earned");
    EXPECT_EQ(journal.back(), "rewarded:completed");
    // Another full countdown passes with the ad still open; the final journal shows that completed
    // was not sent twice.
    host->Advance(kCountdown);
    ASSERT_TRUE(network->Close());
    EXPECT_EQ(journal, (Journal{"rewarded:shown", "rewarded:impression", "rewarded:completed",
                                "rewarded:closed"}));
}

TEST_F(TestAdNetworkTest, ARewardedAdLeftBeforeItsCountdownEndsIsNeverEarned) {
    // Two ways for the ad to vanish half a second early. In the first the engine is destroyed
    // while the network lives on, the reverse of the usual order.
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"the world goes", [this] { host.reset(); }},
        {"the network goes", [this] { network.reset(); }},
    };
    for (const auto& [name, leave] : leaves) {
        SCOPED_TRACE(name);
        // A fresh pair each round, because the round before destroyed one of the two.
        Make(Config());
        Ready(TestAdKind::Rewarded);
        network->ShowRewarded();
        host->Advance(kCountdown - 0.5);
        leave();
        // Time can pass only on an engine, so a new one is made when the old was the thing
        // removed. A surviving network must not carry the countdown over into it.
        if (!host) {
            host = std::make_unique<backends::HeadlessEngine>();
        }
        host->Advance(kCountdown * 2);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "rewarded:completed"), 0);
    }
}

TEST_F(TestAdNetworkTest, ClicksOnTheCardAreHeardAndLeaveTheAdUp) {
    // With no ad up there is nothing to click, and the call says so.
    EXPECT_FALSE(network->Click());
    Ready(TestAdKind::Interstitial);
    network->ShowInterstitial();
    host->Step();
    ASSERT_TRUE(network->Click());
    // A real finger on the card does the same.
    Tap(network->overlay()->gameObject().FindChild("Card")->transform().WorldRect().Center());
    // Two clicks, one from the call and one from the finger; neither closes the ad.
    EXPECT_EQ(journal,
              (Journal{"inter:shown", "inter:impression", "inter:clicked", "inter:clicked"}));
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::Interstitial);
}

TEST_F(TestAdNetworkTest, AShowThatCannotBeDoneFailsWithAReason) {
    StartNetwork();
    network->ShowInterstitial();
    network->ShowRewarded();
    // Failures are reported from the frame loop as well, not from inside Show.
    EXPECT_TRUE(journal.empty());
    host->Step();
    EXPECT_EQ(journal, (Journal{"inter:showFailed No interstitial ad is ready to show",
                                "rewarded:showFailed No rewarded ad is ready to show"}));
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::None);
    EXPECT_EQ(network->overlay(), nullptr);

    // One full-screen ad at a time: the second fails and keeps its ad for later.
    network->LoadInterstitial();
    network->LoadRewarded();
    host->Advance(kLatency);
    journal.clear();
    network->ShowInterstitial();
    network->ShowRewarded();
    host->Step();
    EXPECT_EQ(journal, (Journal{"inter:shown", "inter:impression",
                                "rewarded:showFailed Another ad is already showing"}));
    // The refused show did not use up the rewarded ad.
    EXPECT_TRUE(network->IsRewardedReady());
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::Interstitial);
}

TEST_F(TestAdNetworkTest, TapsOnTheOverlayNeverReachTheGameBelow) {
    // A button over the whole screen, so any tap that slips through the overlay is counted
    // wherever it lands.
    engine::GameObject& game = host->world().CreateObject("GameButton");
    game.transform().size = {540, 960};
    game.transform().localPosition = {270, 480};
    game.AddComponent<engine::Image>();
    int gameClicks = 0;
    game.AddComponent<engine::Button>().onClick.AddListener([&gameClicks] { ++gameClicks; });
    Ready(TestAdKind::Interstitial);
    network->ShowInterstitial();
    host->Step();
    // Taken while the close button is still hidden: its object already exists and has its place. A
    // tap there before the countdown ends neither closes the ad nor reaches the game.
    const engine::Vec2 closeSpot =
        network->overlay()->gameObject().FindChild("CloseButton")->transform().WorldRect().Center();
    // The left edge, the middle of the screen, the close button's place and the strip at the
    // bottom where a banner would sit.
    for (const engine::Vec2 at :
         {engine::Vec2{20, 300}, engine::Vec2{270, 480}, closeSpot, engine::Vec2{270, 930}}) {
        Tap(at);
    }
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::Interstitial);

    host->Advance(kCountdown);
    Tap(closeSpot);
    EXPECT_EQ(journal.back(), "inter:closed");
    Tap({20, 300});
    EXPECT_EQ(gameClicks, 1);  // the ad is gone, and the game hears taps again
}

TEST_F(TestAdNetworkTest, TheBannerShowsAtTheBottomWithAnImpressionEveryRefresh) {
    // The banner's first load is left unanswered, so that its loaded event can be seen.
    StartNetwork(false);
    engine::IBannerView& banner = network->Banner();
    EXPECT_FALSE(banner.IsReady());
    host->Advance(kLatency);
    EXPECT_EQ(journal, Journal{"banner:loaded"});
    EXPECT_TRUE(banner.IsReady());
    EXPECT_FALSE(network->BannerVisible());
    // A loaded banner that is not on screen cannot be clicked.
    EXPECT_FALSE(network->ClickBanner());

    banner.SetActive(true);
    EXPECT_TRUE(banner.IsActive());
    // Visible straight away, while the impression waits for the next frame.
    EXPECT_TRUE(network->BannerVisible());
    host->Step();
    banner.SetActive(true);  // already up: no second impression
    host->Step();
    EXPECT_EQ(journal, (Journal{"banner:loaded", "banner:impression"}));
    ASSERT_EQ(impressions.size(), 1U);
    EXPECT_EQ(impressions[0].adKind, engine::ImpressionData::AdKind::Banner);
    EXPECT_DOUBLE_EQ(impressions[0].revenue, 0.0004);
    EXPECT_EQ(impressions[0].adUnitIdentifier, "test-banner");

    const auto* strip = host->world().FindObjectOfType<backends::TestBannerStrip>();
    ASSERT_NE(strip, nullptr);
    // 60 units high and ending at the screen's bottom: 900 + 60 = 960, and with the taller screen
    // below 1220 + 60 = 1280.
    EXPECT_EQ(strip->transform().WorldRect(), (engine::Rect{0, 900, 540, 60}));
    // A window or page that takes a phone's shape keeps the banner at its new bottom.
    host->engine().screen().height = 1280;
    host->Step();
    EXPECT_EQ(strip->transform().WorldRect(), (engine::Rect{0, 1220, 540, 60}));
    host->engine().screen().height = 960;
    host->Step();
    EXPECT_EQ(strip->transform().WorldRect(), (engine::Rect{0, 900, 540, 60}));
    EXPECT_EQ(strip->Caption(), "Test banner #1 \u00B7 TestNetwork");
    EXPECT_EQ(engine::UiSystem::Raycast(host->world(), {270, 930}), &strip->gameObject());
    ASSERT_TRUE(network->ClickBanner());
    EXPECT_EQ(journal.back(), "banner:clicked");

    journal.clear();
    // Two whole intervals, each giving a new creative and an impression, so the first creative is
    // followed by numbers 2 and 3.
    host->Advance(kRefresh);
    host->Advance(kRefresh);
    EXPECT_EQ(journal, (Journal{"banner:loaded", "banner:impression", "banner:loaded",
                                "banner:impression"}));
    EXPECT_EQ(impressions.back().creativeIdentifier, "test-banner-3");
    EXPECT_EQ(strip->Caption(), "Test banner #3 \u00B7 TestNetwork");

    // Hidden, it stops counting; shown again, it counts at once.
    journal.clear();
    banner.SetActive(false);
    EXPECT_FALSE(network->BannerVisible());
    // Two intervals pass without even a load: a hidden banner does not refresh.
    host->Advance(kRefresh * 2);
    EXPECT_TRUE(journal.empty());
    banner.SetActive(true);
    host->Step();
    // No loaded event comes first: the ad it already had is shown and counted again.
    EXPECT_EQ(journal, Journal{"banner:impression"});
}

// Impressions are decided when a frame runs, not inside SetActive, so the banner must still be up
// by then.
TEST_F(TestAdNetworkTest, ABannerShownAndHiddenInOneFrameIsNotAnImpression) {
    StartNetwork();
    network->Banner().SetActive(true);
    network->Banner().SetActive(false);
    host->Advance(kRefresh);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TestAdNetworkTest, ABannerWithNoFillFailsAndTriesAgainUntilItFills) {
    backends::TestAdNetworkConfig config = Config();
    config.banner.fill = false;
    Make(config);
    StartNetwork(false);
    // The wish to be shown is kept, so the banner appears by itself once a load fills, with no
    // second call.
    network->Banner().SetActive(true);  // asked for before there is an ad
    host->Advance(kLatency);
    EXPECT_EQ(journal, Journal{"banner:failed 204"});
    EXPECT_FALSE(network->BannerVisible());
    // A failed load is tried again after a refresh interval, and the answer takes the latency on
    // top: 10 + 0.25 seconds.
    host->Advance(kRefresh + kLatency);
    EXPECT_EQ(journal, (Journal{"banner:failed 204", "banner:failed 204"}));

    network->SetFill(TestAdKind::Banner, true);
    host->Advance(kRefresh + kLatency);
    // The impression can need one more frame after the load has answered.
    host->Step();
    EXPECT_EQ(journal, (Journal{"banner:failed 204", "banner:failed 204", "banner:loaded",
                                "banner:impression"}));
    EXPECT_TRUE(network->BannerVisible());

    // A refresh that finds nothing keeps the banner up with its last creative.
    network->SetFill(TestAdKind::Banner, false);
    journal.clear();
    host->Advance(kRefresh);
    EXPECT_EQ(journal, Journal{"banner:failed 204"});
    EXPECT_TRUE(network->BannerVisible());
}

TEST_F(TestAdNetworkTest, AFullScreenAdCoversTheBannerAndOutlivesASceneLoad) {
    // The scene puts an image over the whole screen; if it were drawn above the ad, it would catch
    // the raycasts below.
    host->engine().scenes().Register(1, "Cover", [](engine::World& world) {
        engine::GameObject& cover = world.CreateObject("Cover");
        cover.transform().size = {540, 960};
        cover.transform().localPosition = {270, 480};
        cover.AddComponent<engine::Image>();
    });
    Ready(TestAdKind::Interstitial);
    network->Banner().SetActive(true);
    network->ShowInterstitial();
    host->Step();
    // Fetched before the scene load and compared after it, which proves that the same card
    // survived and was not built again.
    const engine::GameObject* card = network->overlay()->gameObject().FindChild("Card");
    // This point lies inside the banner strip, yet the overlay is what gets hit.
    EXPECT_EQ(engine::UiSystem::Raycast(host->world(), {270, 930}),
              &network->overlay()->gameObject());

    host->engine().scenes().LoadScene(1);
    EXPECT_EQ(host->world().Roots().back()->name(), "TestAds");  // before the frame draws
    host->Step();
    ASSERT_NE(network->overlay(), nullptr);
    const engine::GameObject* hit = engine::UiSystem::Raycast(host->world(), {270, 480});
    ASSERT_NE(hit, nullptr);
    // The ray may hit a child of the card, so the search goes up to the nearest button.
    EXPECT_EQ(hit->GetComponentInParent<engine::Button>(), card->GetComponent<engine::Button>());
    host->Advance(kCountdown);
    EXPECT_TRUE(network->Close());
    EXPECT_EQ(journal.back(), "inter:closed");
    EXPECT_TRUE(network->BannerVisible());  // the banner stays through it all
}

TEST_F(TestAdNetworkTest, TheBannerRestsWhileAFullScreenAdShowsAndPicksUpAfterIt) {
    for (const TestAdKind kind : {TestAdKind::Interstitial, TestAdKind::Rewarded}) {
        SCOPED_TRACE(backends::TestAdKindName(kind));
        Make(Config());
        Ready(kind);
        network->Banner().SetActive(true);
        host->Step();
        Show(kind);
        // Three refresh intervals with the ad up; without the pause the banner would have counted
        // more impressions.
        host->Advance(kRefresh * 3);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "banner:impression"), 1)
            << "only the one from before the ad";
        ASSERT_TRUE(network->Close());
        journal.clear();
        // The interval starts afresh at the close: nothing at 9.5 seconds, then load and
        // impression at 10.
        host->Advance(kRefresh - 0.5);
        EXPECT_TRUE(journal.empty()) << "a whole interval from the close";
        host->Advance(0.5);
        EXPECT_EQ(journal, (Journal{"banner:loaded", "banner:impression"}));
    }

    // A banner that comes up behind the ad is first seen, and counted, when the ad goes.
    Make(Config());
    Ready(TestAdKind::Interstitial);
    network->ShowInterstitial();
    host->Step();
    network->Banner().SetActive(true);
    host->Advance(kCountdown);
    // The banner was switched on under the ad, where nobody can see it, so it has no impression
    // yet.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "banner:impression"), 0);
    ASSERT_TRUE(network->Close());
    host->Step();
    EXPECT_EQ(journal.back(), "banner:impression");
}

TEST_F(TestAdNetworkTest, DestroyingTheNetworkWhileAnAdShowsLeavesNothingBehind) {
    Ready(TestAdKind::Rewarded);
    network->Banner().SetActive(true);
    network->ShowRewarded();
    host->Step();
    // The countdown has to end first, so that the close button is live and a tap on it would do
    // something if it were left behind.
    host->Advance(kCountdown);
    // Worked out before the reset, since the overlay cannot be asked afterwards.
    const engine::Vec2 closeSpot =
        network->overlay()->gameObject().FindChild("CloseButton")->transform().WorldRect().Center();
    journal.clear();
    network.reset();
    // Nothing is drawn or tapped of it any more, even before the objects go.
    EXPECT_EQ(engine::UiSystem::Raycast(host->world(), closeSpot), nullptr);
    Tap(closeSpot);
    host->Advance(kRefresh * 2);
    // Frames have run by now, so objects marked for removal have really gone from the world.
    EXPECT_FALSE(AnyTestAdObjects());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TestAdNetworkTest, AfterItsWorldHasGoneTheNetworkWorksInTheNextOne) {
    StartNetwork();
    network->LoadRewarded();
    host->Advance(kLatency);
    network->Banner().SetActive(true);
    network->ShowRewarded();
    host->Step();
    network->LoadInterstitial();  // out when the world goes, with the rewarded ad up
    // The engine goes first here, with an ad on screen and a load still out. The network has to
    // forget both, along with the banner's active flag.
    host.reset();
    EXPECT_EQ(network->showing(), TestAdNetwork::Showing::None);
    EXPECT_FALSE(network->BannerVisible());
    EXPECT_FALSE(network->Banner().IsActive());

    host = std::make_unique<backends::HeadlessEngine>();
    journal.clear();
    int heard = 0;
    network->Start([&heard](bool /*success*/, const std::string& /*error*/) { ++heard; });
    network->LoadInterstitial();
    // 0.25 seconds is less than the 0.5 start delay, and still the load succeeds: having started
    // once, the network stays started across worlds. The single loaded event answers the new
    // request.
    host->Advance(kLatency);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(journal, Journal{"inter:loaded"});
    network->ShowInterstitial();
    network->Banner().SetActive(true);
    host->Step();
    EXPECT_NE(network->overlay(), nullptr);
    EXPECT_TRUE(network->BannerVisible());
    EXPECT_TRUE(AnyTestAdObjects());
}

TEST_F(TestAdNetworkTest, ErrorCodesHavePlainWords) {
    EXPECT_EQ(network->ErrorMessage(204), "No fill: the network has no ad to serve right now");
    EXPECT_EQ(network->ErrorMessage(408), "The ad request timed out");
    EXPECT_EQ(network->ErrorMessage(500), "Internal error of the ad network");
    // A code without a text of its own is named in the message, so it can still be looked up.
    EXPECT_EQ(network->ErrorMessage(42), "Unknown ad network error 42");
}

}  // namespace
