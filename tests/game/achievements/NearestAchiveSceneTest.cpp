/*
 * Plays the achievement bar through the real game scene: points are awarded, time is advanced for
 * the counter's roll and the bar's fill, and the reward dialog that follows is answered with a
 * tap. A scripted ad service stands in for the network, so each test decides whether an ad is
 * ready and how it ends. The results are read from the booster counts, the bar and the key-value
 * store. A second fixture launches with progress already stored, as after a restart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/achievements/Achievement.h"
#include "game/achievements/NearestAchive.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/bonus/BonusController.h"
#include "game/localization/Res.h"
#include "game/score/Score.h"
#include "libs/ads/CommandAdsFactory.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedAdsService.h"

namespace {

using testing_support::GameSceneFixture;
using testing_support::ScriptedAdsService;

// The achievement bar on the real scene, with points awarded the way the board awards them
// and an ad network the test scripts.
class AchievementBar : public GameSceneFixture {
  protected:
    void SetUp() override {
        Launch();
        // Without this wait the launch's own roll would overlap the first award and upset the
        // timings below.
        host->Advance(2.0);  // the counter's first roll-up is over
        // The scene has already made the bar; this hands it the test's service, both directly and
        // through the factory, so the `ads` member controls either route.
        Bar().Constructor(std::make_shared<Morvane::Ads::CommandAdsFactory>(ads), ads);
    }
    numbers::NearestAchive& Bar() { return *numbers::NearestAchive::Instance(); }
    numbers::DownloadPopUp& Dialog() { return *numbers::DownloadPopUp::Instance(); }
    // Both conditions are needed: the alerts can be busy with another message, and the dialog's
    // text alone does not tell that it is showing.
    bool RewardAsked() {
        return numbers::Alerts::AlertCall()->IsBusy() &&
               Dialog().MainText->text ==
                   numbers::Languages::Entry(numbers::Res::lang().Confirmation, 8);
    }
    // One award, and the counter's roll a second later that fills the bar.
    void Award(int points) {
        controller().PlusScore({270, 480}, points);
        host->Advance(1.05);
    }
    // The tests using this total do not fix which booster is won, so they compare the sum over the
    // whole list.
    int AllBoosters() {
        int total = 0;
        for (const engine::Ref<numbers::Bonus>& b :
             numbers::BonusController::Instance()->ListBonus) {
            total += b->Count();
        }
        return total;
    }
    void Answer(engine::Button* button) {
        TapButton(*button);
        host->Advance(0.3);
    }

    std::shared_ptr<ScriptedAdsService> ads = std::make_shared<ScriptedAdsService>();
};

TEST_F(AchievementBar, AThousandAndAHundredFillTheBarAskOnceAndLeaveATenth) {
    // With no ad ready the dialog still opens, but only its No button can be used.
    ads->ready = false;
    Award(1100);
    EXPECT_FALSE(RewardAsked()) << "the fill runs half a second first";
    // Award has already let 1.05 seconds pass, enough for the roll; these 0.52 take the clock just
    // past the half-second fill.
    host->Advance(0.52);
    ASSERT_TRUE(RewardAsked());
    EXPECT_EQ(Dialog().MiniText->text, numbers::Res::lang().WonBonus);
    EXPECT_FALSE(Dialog().YesBut->interactable()) << "no rewarded ad is ready";
    // A step costs 1000 points, so 1100 leaves 100, and the bar later settles at 100 / 1000 = 0.1.
    EXPECT_FLOAT_EQ(Bar().LocalScore, 100.0F);
    EXPECT_LT(Bar().slider->value(), 0.1F) << "it starts again from empty";
    host->Advance(0.6);
    EXPECT_NEAR(Bar().slider->value(), 0.1F, 1e-4F);
    const int before = AllBoosters();
    Answer(Dialog().NoBut.Get());
    EXPECT_EQ(AllBoosters(), before + 1) << "declined: one booster";
}

TEST_F(AchievementBar, TwoAndAHalfThousandGiveOneStepPerUpdate) {
    ads->ready = false;
    Award(2500);
    host->Advance(0.6);
    ASSERT_TRUE(RewardAsked());
    // 2500 - 1000 leaves 1500, enough for another step, yet only one is taken per update.
    EXPECT_FLOAT_EQ(Bar().LocalScore, 1500.0F);
    Answer(Dialog().NoBut.Get());
    host->Advance(1.0);
    EXPECT_FALSE(RewardAsked()) << "the next step waits for the next update";
    // Any award brings the next update: 1500 + 30 = 1530, less the 1000 of the second step, leaves
    // 530.
    Award(30);
    host->Advance(0.6);
    EXPECT_TRUE(RewardAsked());
    EXPECT_FLOAT_EQ(Bar().LocalScore, 530.0F);
}

TEST_F(AchievementBar, AWatchedAdGivesThreeAndAClickOnItOneMore) {
    Award(1000);
    host->Advance(0.6);
    ASSERT_TRUE(RewardAsked());
    ASSERT_TRUE(Dialog().YesBut->interactable());
    const int before = AllBoosters();
    Answer(Dialog().YesBut.Get());
    ASSERT_EQ(ads->requests.size(), 1U);
    EXPECT_EQ(ads->requests[0].place, "NearestAchive");
    // The same request is answered twice: true pays three for the watched ad, and the false after
    // it pays one more, four in all.
    ads->Answer(true);
    EXPECT_EQ(AllBoosters(), before + 3);
    ads->Answer(false);  // the player then clicks the ad
    EXPECT_EQ(AllBoosters(), before + 4);
}

TEST_F(AchievementBar, AnOfferedStepIsStoredAsOwedWithThePointsItTookUntilItsAdReports) {
    engine::KeyValueStore& store = host->engine().store();
    Award(1100);
    host->Advance(0.52);
    ASSERT_TRUE(RewardAsked());
    // The booster won is not known beforehand, so its name is read back from the store and matched
    // against the list to find whose count to watch.
    const std::string owed = store.GetString("AchievementOwed");
    const numbers::Bonus* won = nullptr;
    for (const engine::Ref<numbers::Bonus>& b : numbers::BonusController::Instance()->ListBonus) {
        won = numbers::ToString(b->bonusName) == owed ? b.Get() : won;
    }
    ASSERT_NE(won, nullptr) << "a booster's name: " << owed;
    // The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(store.GetInt("AchievementPoints", -1), 100) << "the points the step left";
    // The owed booster and the remaining points must be saved together. With only one of them on
    // disk, a restart could lose the reward or give the same step again.
    EXPECT_FALSE(store.HasUnsavedChanges()) << "both in the flush that took the step";
    const int before = won->Count();
    Answer(Dialog().YesBut.Get());
    ASSERT_EQ(ads->requests.size(), 1U);
    EXPECT_EQ(store.GetString("AchievementOwed"), owed) << "owed while the ad runs";
    ads->Answer(true);
    EXPECT_EQ(won->Count(), before + 3);
    // The new count is stored under the booster's own key, and must be saved along with the
    // cleared debt so that a restart cannot pay it twice.
    EXPECT_EQ(store.GetInt("Bonus" + owed, -1), before + 3);
    // The "?" default shows that the key was written, not merely absent.
    EXPECT_EQ(store.GetString("AchievementOwed", "?"), "") << "paid and no longer owed";
    EXPECT_FALSE(store.HasUnsavedChanges()) << "in one flush";
}

TEST_F(AchievementBar, AYesWithTheAdGoneByThenPaysTheOneBooster) {
    Award(1000);
    host->Advance(0.6);
    ASSERT_TRUE(RewardAsked());
    ASSERT_TRUE(Dialog().YesBut->interactable());
    // The dialog is already open with Yes enabled, so the tap goes through and only then finds no
    // ad. It pays what a No would, and nothing stays owed.
    ads->ready = false;  // another placement showed the ad meanwhile
    const int before = AllBoosters();
    Answer(Dialog().YesBut.Get());
    EXPECT_EQ(AllBoosters(), before + 1);
    EXPECT_EQ(host->engine().store().GetString("AchievementOwed", "?"), "");
}

TEST_F(AchievementBar, ALockedCardIsGreyAndTakesNoTapAndAReachedOneShowsItsMessage) {
    std::vector<numbers::Achievement*> cards =
        host->world().FindObjectsOfType<numbers::Achievement>(true);
    ASSERT_EQ(cards.size(), 8U);
    host->world().Find("ToAchievements")->GetComponent<engine::Button>()->Click();
    host->Advance(0.5);
    numbers::Achievement& locked = *cards[0];  // the best score is 0: every card is locked
    EXPECT_FALSE(locked.open);
    // Locked cards are tinted to 30 of 255, about 0.118.
    EXPECT_NEAR(locked.image->color.r, 30.0F / 255.0F, 1e-4F);
    EXPECT_FALSE(locked.GetComponent<engine::Button>()->interactable());
    // Taps the card despite its state: the tap must not bring up the message.
    TapButton(*locked.GetComponent<engine::Button>());
    EXPECT_FALSE(numbers::Alerts::AlertCall()->IsBusy());

    locked.open = true;  // as a card the scene made reached
    // Writing the field does not go through the score, so the object is switched off and on to
    // make the card take its look from `open` again.
    locked.gameObject().SetActive(false);
    locked.gameObject().SetActive(true);
    EXPECT_EQ(locked.image->color, engine::Color::White());
    TapButton(*locked.GetComponent<engine::Button>());
    host->Advance(0.3);
    numbers::Alerts& alerts = *numbers::Alerts::AlertCall();
    EXPECT_TRUE(alerts.IsBusy());
    EXPECT_EQ(alerts.text->text, locked.description);
    EXPECT_EQ(alerts.image1->sprite, locked.sprite);
}

TEST_F(AchievementBar, AnOpenCardsScreenFollowsANewBest) {
    host->world().Find("ToAchievements")->GetComponent<engine::Button>()->Click();
    host->Advance(0.5);
    numbers::Achievement& first = *host->world().FindObjectsOfType<numbers::Achievement>(true)[0];
    // The 1000 points awarded below are exactly this card's need, so reaching the limit must be
    // enough to open it.
    ASSERT_EQ(first.NeedScore, 1000);
    ASSERT_FALSE(first.GetComponent<engine::Button>()->interactable());
    ASSERT_NE(first.mark, nullptr);
    EXPECT_EQ(first.mark->text, "—");
    controller().PlusScore({270, 480}, 1000);  // the points of a move made as the screen opened
    // No time is advanced after the award: the card has to change within that call, while its
    // screen is open.
    EXPECT_TRUE(first.open);
    EXPECT_EQ(first.image->color, engine::Color::White());
    EXPECT_TRUE(first.GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(first.mark->text, "★");
}

// A player coming back to a reward left unanswered, and to the bar's points.
class ReturningToTheBar : public GameSceneFixture {
  protected:
    // The values are in the store before the scene starts, so the game meets them as saved
    // progress. The ad service can only be handed over afterwards, once the bar exists.
    void LaunchWith(const std::string& owed, int points) {
        Launch({{"Tutorial", 1},
                {"LevelsReload", 1},
                {"AchievementOwed", owed},
                {"AchievementPoints", points}});
        numbers::NearestAchive::Instance()->Constructor(
            std::make_shared<Morvane::Ads::CommandAdsFactory>(ads), ads);
    }
    numbers::DownloadPopUp& Dialog() { return *numbers::DownloadPopUp::Instance(); }
    // The question is worded the same for each booster, so the picture is what tells which one is
    // offered.
    bool Offers(numbers::BonusName booster) {
        return numbers::Alerts::AlertCall()->IsBusy() &&
               Dialog().MainText->text ==
                   numbers::Languages::Entry(numbers::Res::lang().Confirmation, 8) &&
               Dialog().MainImage->sprite ==
                   numbers::BonusController::Instance()->GetBonusByName(booster)->MainSprite;
    }
    int CountOf(numbers::BonusName booster) {
        return numbers::BonusController::Instance()->GetBonusByName(booster)->Count();
    }

    std::shared_ptr<ScriptedAdsService> ads = std::make_shared<ScriptedAdsService>();
};

TEST_F(ReturningToTheBar, EachOwedStepIsOfferedAgainInTurnOnceTheBarHasFilled) {
    // Owed boosters are stored as names separated by commas and offered from the front. The 400
    // points are below a step, so they fill the bar to 0.4 without adding a third offer.
    LaunchWith("Bomb,Undo", 400);
    EXPECT_FLOAT_EQ(numbers::NearestAchive::Instance()->LocalScore, 400.0F);
    host->Advance(2.0);  // the counter's roll, and the bar's fill after it
    EXPECT_NEAR(numbers::NearestAchive::Instance()->slider->value(), 0.4F, 1e-4F);
    ASSERT_TRUE(Offers(numbers::BonusName::Bomb));
    const int bombs = CountOf(numbers::BonusName::Bomb);
    TapButton(*Dialog().NoBut);
    host->Advance(0.6);
    EXPECT_EQ(CountOf(numbers::BonusName::Bomb), bombs + 1);
    // Answering takes only the first name off the list; the second stays stored until its own
    // answer.
    EXPECT_EQ(host->engine().store().GetString("AchievementOwed"), "Undo");
    ASSERT_TRUE(Offers(numbers::BonusName::Undo)) << "the next, once the first is answered";
    const int undos = CountOf(numbers::BonusName::Undo);
    TapButton(*Dialog().YesBut);
    ads->Answer(true);
    EXPECT_EQ(CountOf(numbers::BonusName::Undo), undos + 3);
    EXPECT_EQ(host->engine().store().GetString("AchievementOwed", "?"), "");
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
    host->Advance(1.0);
    EXPECT_FALSE(numbers::Alerts::AlertCall()->IsBusy()) << "nothing more is owed";
}

TEST_F(ReturningToTheBar, StoredProgressThatCannotBeUsedIsSaidAndLeftOut) {
    // The capture has to begin before the launch, because the warnings come while the stored
    // values are being read.
    engine::LogCapture log;
    // Three unusable things at once: a name that is no booster, an empty entry after the last
    // comma, and points below 0, which count as 0.
    LaunchWith("Rocket,Bomb,", -50);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"AchievementPoints\" is below 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"AchievementOwed\" names a booster"));
    EXPECT_FLOAT_EQ(numbers::NearestAchive::Instance()->LocalScore, 0.0F);
    host->Advance(2.0);
    ASSERT_TRUE(Offers(numbers::BonusName::Bomb)) << "the step it can read";
    TapButton(*Dialog().NoBut);
    host->Advance(1.0);
    EXPECT_FALSE(numbers::Alerts::AlertCall()->IsBusy());
    EXPECT_EQ(host->engine().store().GetString("AchievementOwed", "?"), "");
}

}  // namespace
