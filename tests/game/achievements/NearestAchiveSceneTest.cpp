#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "game/achievements/Achievement.h"
#include "game/achievements/NearestAchive.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/bonus/BonusController.h"
#include "game/localization/Res.h"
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
        host->Advance(2.0);  // the counter's first roll-up is over
        Bar().Constructor(std::make_shared<Morvane::Ads::CommandAdsFactory>(ads), ads);
    }
    numbers::NearestAchive& Bar() { return *numbers::NearestAchive::Instance(); }
    numbers::DownloadPopUp& Dialog() { return *numbers::DownloadPopUp::Instance(); }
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
    int AllBoosters() {
        int total = 0;
        for (const numbers::Bonus* b : numbers::BonusController::Instance()->ListBonus) {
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
    ads->ready = false;
    Award(1100);
    EXPECT_FALSE(RewardAsked()) << "the fill runs half a second first";
    host->Advance(0.52);
    ASSERT_TRUE(RewardAsked());
    EXPECT_EQ(Dialog().MiniText->text, numbers::Res::lang().WonBonus);
    EXPECT_FALSE(Dialog().YesBut->interactable()) << "no rewarded ad is ready";
    EXPECT_FLOAT_EQ(Bar().LocalScore, 100.0F);
    EXPECT_LT(Bar().slider->value(), 0.1F) << "it starts again from empty";
    host->Advance(0.6);
    EXPECT_NEAR(Bar().slider->value(), 0.1F, 1e-4F);
    const int before = AllBoosters();
    Answer(Dialog().NoBut);
    EXPECT_EQ(AllBoosters(), before + 1) << "declined: one booster";
}

TEST_F(AchievementBar, TwoAndAHalfThousandGiveOneStepPerUpdate) {
    ads->ready = false;
    Award(2500);
    host->Advance(0.6);
    ASSERT_TRUE(RewardAsked());
    EXPECT_FLOAT_EQ(Bar().LocalScore, 1500.0F);
    Answer(Dialog().NoBut);
    host->Advance(1.0);
    EXPECT_FALSE(RewardAsked()) << "the next step waits for the next update";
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
    Answer(Dialog().YesBut);
    ASSERT_EQ(ads->requests.size(), 1U);
    EXPECT_EQ(ads->requests[0].place, "NearestAchive");
    ads->Answer(true);
    EXPECT_EQ(AllBoosters(), before + 3);
    ads->Answer(false);  // the player then clicks the ad
    EXPECT_EQ(AllBoosters(), before + 4);
}

TEST_F(AchievementBar, ALockedCardIsGreyAndTakesNoTapAndAReachedOneShowsItsMessage) {
    std::vector<numbers::Achievement*> cards =
        host->world().FindObjectsOfType<numbers::Achievement>(true);
    ASSERT_EQ(cards.size(), 8U);
    host->world().Find("ToAchievements")->GetComponent<engine::Button>()->Click();
    host->Advance(0.5);
    numbers::Achievement& locked = *cards[0];  // the best score is 0: every card is locked
    EXPECT_FALSE(locked.open);
    EXPECT_NEAR(locked.image->color.r, 30.0F / 255.0F, 1e-4F);
    EXPECT_FALSE(locked.GetComponent<engine::Button>()->interactable());
    TapButton(*locked.GetComponent<engine::Button>());
    EXPECT_FALSE(numbers::Alerts::AlertCall()->IsBusy());

    locked.open = true;  // as a card the scene made reached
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

}  // namespace
