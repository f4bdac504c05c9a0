/*
 * Plays the boosters in the launched scene against an ad service whose readiness and result the
 * test decides. Tapping a booster with none left opens an offer; accepting it records a request in
 * ads, and the reward waits until the test calls Answer. The other tests cover the ad that rewards
 * all boosters and the screen effects of using one. Counts are checked on the boosters and, where
 * storage matters, in the engine's store as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/bonus/BonusController.h"
#include "game/localization/Res.h"
#include "libs/ads/CommandAdsFactory.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedAdsService.h"

namespace {

using numbers::BonusName;
using testing_support::GameSceneFixture;
using testing_support::ScriptedAdsService;

// The real scene with an ad network the test scripts: whether an ad is ready and how it ends.
class BoostersScene : public GameSceneFixture {
  protected:
    // Launch has to come first, because the controller and its boosters are reached through the
    // scene's singleton. Each booster and the controller then receive the same ads object, so
    // every request they make lands in one list the test can read.
    void LaunchWithAds(const Prefs& prefs) {
        Launch(prefs);
        auto factory = std::make_shared<Morvane::Ads::CommandAdsFactory>(ads);
        for (const engine::Ref<numbers::Bonus>& bonus : Boosters().ListBonus) {
            bonus->Constructor(factory, ads);
        }
        Boosters().Constructor(factory, ads);
    }
    numbers::BonusController& Boosters() { return *numbers::BonusController::Instance(); }
    numbers::Bonus& Booster(BonusName name) { return *Boosters().At(name); }
    void TapBooster(BonusName name) { TapButton(*Booster(name).GetComponent<engine::Button>()); }
    numbers::DownloadPopUp& Offer() { return *numbers::DownloadPopUp::Instance(); }
    // Both conditions are needed: IsBusy is also true for other dialogs, and the text by itself
    // does not tell whether the popup is open.
    bool OfferOpen() {
        return numbers::Alerts::AlertCall()->IsBusy() && Offer().MainText->text == Lang().BonusEnd;
    }
    static const numbers::Languages& Lang() { return numbers::Res::lang(); }

    std::shared_ptr<ScriptedAdsService> ads = std::make_shared<ScriptedAdsService>();
};

TEST_F(BoostersScene, AWatchedAdFromTheOfferGivesThatBoosterOneMore) {
    // The prefs name no booster counts, so Clear starts at 0 and a tap on it leads to the offer
    // instead of using one up.
    LaunchWithAds({{"Tutorial", 1}, {"LevelsReload", 1}});
    const engine::LogCapture log;
    TapBooster(BonusName::Clear);
    ASSERT_TRUE(OfferOpen());
    EXPECT_EQ(Offer().MainImage->sprite, Booster(BonusName::Clear).MainSprite);
    EXPECT_EQ(Booster(BonusName::Clear).MainSprite, "clear");
    EXPECT_EQ(Offer().AdditionalImages[0]->sprite, "cry");
    EXPECT_EQ(Offer().MiniText->text, Lang().WatchAdAndGetBonus);
    ASSERT_TRUE(Offer().YesBut->interactable()) << "an ad is ready";
    TapButton(*Offer().YesBut);
    ASSERT_EQ(ads->requests.size(), 1U);
    EXPECT_EQ(ads->requests[0].type, Morvane::Environment::Ads::AdType::Rewarded);
    EXPECT_EQ(ads->requests[0].place, "Bonus Clear");
    EXPECT_EQ(Booster(BonusName::Clear).Count(), 0) << "nothing before the ad is shown";
    ads->Answer(true);
    EXPECT_EQ(Booster(BonusName::Clear).Count(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Show Reward Ads - True"));
    ads->Answer(false);  // a click on the ad afterwards takes nothing back and gives nothing
    EXPECT_EQ(Booster(BonusName::Clear).Count(), 1);
}

TEST_F(BoostersScene, WithNoAdReadyTheOfferCannotBeAcceptedAndAFailedAdGivesNothing) {
    LaunchWithAds({{"Tutorial", 1}, {"LevelsReload", 1}});
    ads->ready = false;
    TapBooster(BonusName::Bomb);
    ASSERT_TRUE(OfferOpen());
    EXPECT_FALSE(Offer().YesBut->interactable());
    TapButton(*Offer().NoBut);
    // The refused offer needs time to close before the alerts stop being busy and the same booster
    // can be tapped for a fresh offer.
    host->Advance(0.5);
    EXPECT_FALSE(numbers::Alerts::AlertCall()->IsBusy());

    ads->ready = true;
    TapBooster(BonusName::Bomb);
    ASSERT_TRUE(Offer().YesBut->interactable());
    TapButton(*Offer().YesBut);
    ads->Answer(false);
    EXPECT_EQ(Booster(BonusName::Bomb).Count(), 0);
}

TEST_F(BoostersScene, TheAllBoostersAdGivesOneOfEachOnceShown) {
    // Tip starts at 2 while the others start at 0, which shows that the reward is added to the
    // count: Tip goes to 3 and the rest to 1.
    LaunchWithAds({{"Tutorial", 1}, {"LevelsReload", 1}, {"BonusTip", 2}});
    Boosters().ShowAdsAndGetAllBonuses();
    ASSERT_EQ(ads->requests.size(), 1U);
    EXPECT_EQ(ads->requests[0].place, "all bonuses");
    ads->Answer(false);
    EXPECT_EQ(Booster(BonusName::Tip).Count(), 2);
    Boosters().ShowAdsAndGetAllBonuses();
    ads->Answer(true);
    EXPECT_EQ(Booster(BonusName::Tip).Count(), 3);
    for (const BonusName name : {BonusName::Bomb, BonusName::Clear, BonusName::Undo}) {
        EXPECT_EQ(Booster(name).Count(), 1);
    }
    EXPECT_EQ(host->engine().store().GetInt("BonusUndo", 0), 1) << "stored at once";
}

TEST_F(BoostersScene, TheBombShakesTheScreenAndExplodesWhereItWentOffAndTheOthersDoNeither) {
    LaunchWithAds({{"Tutorial", 1}, {"LevelsReload", 1}, {"BonusBomb", 1}, {"BonusClear", 1}});
    std::vector<int> values(27);
    for (std::size_t p = 0; p < values.size(); ++p) {
        // Since 5 and 9 share no factor, each row of nine holds every digit once, and all three
        // rows are alike: position 0 gives 1, position 1 gives 6, position 5 gives 8. Clearing the
        // 8s therefore takes positions 5, 14 and 23, one per row, so no row empties and cell 13 is
        // still live for the bomb.
        values[p] = 1 + static_cast<int>(p * 5 % 9);
    }
    Deal(values);
    engine::GameObject* screen = host->world().Find("GameScreen");
    ASSERT_NE(screen, nullptr);
    const engine::Vec2 rest = screen->transform().localPosition;
    engine::GameObject* effects = host->world().Find("Effects");
    ASSERT_NE(effects, nullptr);
    // Each explosion is expected as a new child of Effects, so the test compares child counts with
    // the number taken before any booster is used.
    const auto explosions = [&] { return effects->childCount(); };
    const std::size_t before = explosions();

    TapBooster(BonusName::Clear);
    Tap(5);
    host->Step();
    EXPECT_EQ(screen->transform().localPosition, rest) << "clearing a digit shakes nothing";
    EXPECT_EQ(explosions(), before);

    TapBooster(BonusName::Bomb);
    Tap(13);
    host->Step();
    EXPECT_NE(screen->transform().localPosition, rest) << "the bomb shakes the screen";
    EXPECT_EQ(explosions(), before + 1);
    EXPECT_EQ(Booster(BonusName::Bomb).Count(), 0);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(host->engine().store().GetInt("BonusBomb", -1), 0) << "the count is stored";
    // The shake has to end with the screen exactly where it began, or repeated bombs would make it
    // drift.
    host->Advance(1.5);
    EXPECT_EQ(screen->transform().localPosition, rest);
}

}  // namespace
