/*
 * Tests when the interstitial policy asks for an ad, using the real game scene for its dialogs and
 * an ad service whose answers the test gives by hand. Two triggers are covered: completed levels,
 * and a five-minute wait that ends in a pop-up. A request stays open until Answer is called, first
 * with true for shown and then with false for closed, and the close starts the next wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/ads/ModelAdsInterstitial.h"
#include "game/alerts/Alerts.h"
#include "game/localization/Res.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedAdsService.h"

namespace {

using Morvane::Environment::Ads::AdType;
using testing_support::GameSceneFixture;
using testing_support::ScriptedAdsService;

// The policy on the real scene (for its dialogs), with an ad network the test scripts.
class InterstitialPolicy : public GameSceneFixture {
  protected:
    void SetUp() override {
        // Has to come first: the policy's pop-up uses the dialogs of the launched scene.
        Launch();
        ads->requests.clear();
        policy = std::make_unique<ADs::ModelAdsInterstitial>(
            ads, std::make_shared<Morvane::Ads::CommandAdsFactory>(ads));
    }
    numbers::Alerts& Dialogs() { return *numbers::Alerts::AlertCall(); }
    bool PopUpShown() {
        // A busy dialog could be some other one, so the text is compared too.
        return Dialogs().IsBusy() && Dialogs().text->text == numbers::Res::lang().AdvertisingPause;
    }
    // An interstitial is shown, then closed: its two answers.
    void WatchAndClose() {
        ads->Answer(true);
        ads->Answer(false);
    }

    std::shared_ptr<ScriptedAdsService> ads = std::make_shared<ScriptedAdsService>();
    std::unique_ptr<ADs::ModelAdsInterstitial> policy;
};

TEST_F(InterstitialPolicy, EveryThirdLevelShowsOneWhenReadyAndAMissedOneIsNotMadeUp) {
    std::vector<int> shownAfter;
    for (int level = 1; level <= 9; ++level) {
        ads->ready = level != 6;
        // The policy returns nothing, so a longer request list is how a level that asked for an ad
        // is recognised.
        const std::size_t before = ads->requests.size();
        policy->OnLevelComplete(level);
        if (ads->requests.size() > before) {
            shownAfter.push_back(level);
            EXPECT_EQ(ads->requests.back().type, AdType::Inter);
            EXPECT_EQ(ads->requests.back().place, "Inter");
            WatchAndClose();
        }
    }
    // Level 6 found nothing ready, and levels 7 and 8 do not make up for it although ads are ready
    // again.
    EXPECT_EQ(shownAfter, (std::vector<int>{3, 9}));
}

TEST_F(InterstitialPolicy, AfterFiveMinutesAPopUpOffersTheAdAndItsCloseStartsTheNextWait) {
    const engine::LogCapture log;
    policy->OnStartGame();
    host->Advance(299.0);
    EXPECT_FALSE(PopUpShown());
    // Brings the wait from 299 to 300.5 seconds, just past the five minutes.
    host->Advance(1.5);
    ASSERT_TRUE(PopUpShown());
    EXPECT_FALSE(policy->Waiting()) << "no wait runs while the pop-up is up";
    EXPECT_TRUE(ads->requests.empty()) << "nothing is shown before the player answers";
    Dialogs().buttonText->Click();
    ASSERT_EQ(ads->requests.size(), 1U);
    ads->Answer(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Show Inter Ads - True"));
    ads->Answer(false);
    EXPECT_TRUE(policy->Waiting());
    // Gives the pop-up half a second to leave the screen.
    host->Advance(0.5);
    EXPECT_FALSE(Dialogs().IsBusy());
    // With the half second above this makes 301 seconds since the ad closed.
    host->Advance(300.5);
    EXPECT_TRUE(PopUpShown()) << "the next five minutes count from the close";
}

TEST_F(InterstitialPolicy, WithNothingReadyItKeepsWaitingAndANewGameStartsTheWaitOver) {
    ads->ready = false;
    policy->OnStartGame();
    // The first wait ends at 300 seconds with nothing ready, so a second one begins that would end
    // at 600.
    host->Advance(301.0);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(policy->Waiting());
    ads->ready = true;
    host->Advance(200.0);
    policy->OnStartGame();  // 500 s in: the wait that would end at 600 starts over
    // About 650 seconds in all, so the old wait would have ended by now, but only 150 since the
    // restart.
    host->Advance(150.0);
    EXPECT_FALSE(PopUpShown());
    host->Advance(151.0);
    EXPECT_TRUE(PopUpShown());
}

TEST_F(InterstitialPolicy, ThePopUpWaitsForADialogOnScreenInsteadOfTakingItsButton) {
    bool nextLevel = false;
    Dialogs().CallWithText(
        "", [&] { nextLevel = true; }, "Level complete", "Next", false);
    policy->OnStartGame();
    host->Advance(301.0);
    EXPECT_EQ(Dialogs().text->text, "Level complete");
    Dialogs().buttonText->Click();
    EXPECT_TRUE(nextLevel) << "the dialog kept its own button";
    // Two seconds are enough: the postponed pop-up comes soon after the dialog closes, not after
    // another five minutes.
    host->Advance(2.0);
    EXPECT_TRUE(PopUpShown());
}

TEST_F(InterstitialPolicy, QuittingOrDroppingThePolicyStopsItsWait) {
    policy->OnStartGame();
    policy->OnQuit();
    EXPECT_FALSE(policy->Waiting());
    host->Advance(301.0);
    EXPECT_FALSE(PopUpShown());

    policy->OnStartGame();
    policy->OnLevelComplete(3);  // an ad requested, its answers still to come
    // Destroys the policy while its ad request is open, so the answers that follow must not call
    // into it.
    policy.reset();
    WatchAndClose();  // answers for a policy that is gone
    host->Advance(301.0);
    EXPECT_FALSE(PopUpShown());
}

}  // namespace
