/*
 * Measures the message card and its text with a picture, then compares the same measures for
 * messages without one and for a picture again. Each message is answered before the next, so each
 * starts from a closed panel.
 */
#include <gtest/gtest.h>

#include "game/alerts/Alerts.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class PictureBandScene : public GameSceneFixture {
  protected:
    numbers::Alerts& alerts() { return *numbers::Alerts::AlertCall(); }
    engine::GameObject& card() { return *alerts().text->gameObject().parent(); }
    // How far the message text starts below the card's top edge.
    float TextBelowCardTop() {
        return alerts().text->transform().WorldRect().y - card().transform().WorldRect().y;
    }
    void Answer() {
        TapButton(*alerts().buttonText);
        host->Advance(0.5);
    }
};

TEST_F(PictureBandScene, AMessageWithoutAPictureHasNoEmptyBandAndOneWithAPictureGetsItBack) {
    Launch();
    const float fullHeight = card().transform().size.y;
    alerts().CallWithText("chest", nullptr, "With a picture", "OK", false);
    host->Advance(0.5);
    EXPECT_FLOAT_EQ(card().transform().size.y, fullHeight);
    const float belowPicture = TextBelowCardTop();
    const engine::Vec2 centre = card().transform().WorldRect().Center();
    Answer();

    // If the band were taken off again on each call, the second round would find the card at
    // fullHeight - 200.
    for (int round = 0; round < 2; ++round) {  // shutting twice shuts once
        alerts().CallWithText("", nullptr, "No picture", "OK", false);
        host->Advance(0.5);
        EXPECT_FLOAT_EQ(card().transform().size.y, fullHeight - 100.0F);
        // The text moves up 100 relative to the card's top, while the fixed centre means the top
        // edge itself comes down 50 and the bottom edge goes up 50.
        EXPECT_FLOAT_EQ(TextBelowCardTop(), belowPicture - 100.0F);
        EXPECT_NEAR(card().transform().WorldRect().Center().y, centre.y, 0.01F) << "still centred";
        Answer();
    }

    alerts().CallWithText("chest", nullptr, "With a picture", "OK", false);
    host->Advance(0.5);
    EXPECT_FLOAT_EQ(card().transform().size.y, fullHeight);
    EXPECT_FLOAT_EQ(TextBelowCardTop(), belowPicture);
}

}  // namespace
