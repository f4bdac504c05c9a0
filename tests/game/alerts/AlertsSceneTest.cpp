/*
 * Drives the message, yes/no and status panels of the launched scene through numbers::Alerts and
 * checks what reaches their widgets. Every test calls Launch first, because the accessors
 * dereference whatever the singletons return. Time moves through host, since the panel animators
 * and the delayed confetti need frames to advance.
 */
#include <gtest/gtest.h>

#include "engine/ui/ParticleSystem.h"
#include "game/alerts/Alerts.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class AlertsScene : public GameSceneFixture {
  protected:
    numbers::Alerts& alerts() { return *numbers::Alerts::AlertCall(); }
    numbers::DownloadPopUp& popUp() { return *numbers::DownloadPopUp::Instance(); }
};

TEST_F(AlertsScene, AMessageRunsItsActionOnceThenClosesAndTheNextDropsIt) {
    Launch();
    int first = 0;
    int second = 0;
    alerts().CallWithText(
        "chest", [&] { ++first; }, "one", "OK", false);
    EXPECT_TRUE(alerts().image1->enabled());
    // No frame runs between the two calls, so this message takes over the panel before the first
    // is shown: first stays 0, and the empty picture name switches image1 off at once.
    alerts().CallWithText(
        "", [&] { ++second; }, "two", "Go", false);
    EXPECT_FALSE(alerts().image1->enabled());
    host->Step();
    EXPECT_TRUE(alerts().DefaultAlert->IsInState("Shown"));
    EXPECT_EQ(alerts().text->text, "two");
    alerts().buttonText->Click();
    host->Advance(0.3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(alerts().DefaultAlert->IsInState("Hidden"));
    EXPECT_FALSE(alerts().buttonText->gameObject().activeInHierarchy());
}

TEST_F(AlertsScene, ConfettiStartsAfterAThirdOfASecondAndAPlainMessageStopsIt) {
    Launch();
    alerts().CallWithText("", nullptr, "won", "Next", true);
    // The waits of 0.25 s and then 0.1 s add up to 0.35 s, so the checks fall on either side of a
    // third of a second.
    host->Advance(0.25);
    EXPECT_FALSE(alerts().Confetti->activeInHierarchy());
    EXPECT_EQ(Count("Win"), 0U);
    host->Advance(0.1);
    EXPECT_TRUE(alerts().Confetti->activeSelf());
    EXPECT_EQ(Count("Win"), 1U);
    alerts().CallWithText("", nullptr, "plain", "OK", false);
    EXPECT_FALSE(alerts().Confetti->activeSelf());
    // A confetti still waiting belongs to the message it came with.
    alerts().CallWithText("", nullptr, "won", "Next", true);
    alerts().CallWithText("", nullptr, "plain", "OK", false);
    // Half a second outlasts the confetti's delay, so a start that had not been cancelled would
    // raise Win to 2 here.
    host->Advance(0.5);
    EXPECT_FALSE(alerts().Confetti->activeSelf());
    EXPECT_EQ(Count("Win"), 1U);
}

TEST_F(AlertsScene, AYesNoPressRunsTheActionsOnceAndRestoresBothButtons) {
    Launch();
    int yes = 0;
    int no = 0;
    auto data =
        alerts().CallYesNoAlert([&] { ++no; }, [&] { ++yes; }, "Main", "", "", "mini", "No", "Yes");
    ASSERT_NE(data.Yes(), nullptr);
    data.Yes()->set_interactable(false);
    for (const engine::Ref<engine::Image>& side : popUp().AdditionalImages) {
        EXPECT_FALSE(side->gameObject().activeSelf()) << "no side picture given";
    }
    popUp().PressNo();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(data.Yes()->interactable());
    // This goes to the popup itself rather than through a button, and yes still stays 0 because
    // the earlier answer dropped both actions.
    popUp().PressYes();
    EXPECT_EQ(yes, 0) << "the actions ran once and were forgotten";
    alerts().CallYesNoAlert(
        nullptr, [&] { ++yes; }, "Main", "chest", "side1", "", "No", "Yes");
    for (const engine::Ref<engine::Image>& side : popUp().AdditionalImages) {
        EXPECT_TRUE(side->gameObject().activeSelf());
        EXPECT_EQ(side->sprite, "side1");
    }
    popUp().PressYes();
    EXPECT_EQ(yes, 1);
}

TEST_F(AlertsScene, TheStatusPanelShowsTheIconOfItsKind) {
    Launch();
    alerts().CallError("oops");
    EXPECT_EQ(alerts().image->overrideSprite, "error");
    alerts().CallSuccess("done");
    EXPECT_EQ(alerts().image->overrideSprite, "success");
    EXPECT_EQ(alerts().alertText->text, "done");
}

}  // namespace
