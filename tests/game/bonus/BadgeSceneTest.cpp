#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextFit.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusController.h"
#include "support/GameSceneFixture.h"

namespace {

class BadgeScene : public testing_support::GameSceneFixture {
  protected:
    const backends::NullRenderer::DrawnText* Drawn(const std::string& text) {
        for (const auto& drawn : host->renderer().texts()) {
            if (drawn.text == text) {
                return &drawn;
            }
        }
        return nullptr;
    }
};

// A count of any length stays inside its badge at the badge's own size: the circle holds two
// digits, and grows into a pill to the left for more, its right edge where it was.
TEST_F(BadgeScene, ALargeCountStaysInsideItsBadgeAtALegibleSize) {
    Launch();
    host->renderer().RecordTexts(true);
    numbers::Bonus& bomb = *numbers::BonusController::Instance()->At(numbers::BonusName::Bomb);
    ASSERT_NE(bomb.CountText, nullptr);
    engine::Transform& badge = bomb.CountText->gameObject().transform();
    const engine::Rect button = bomb.transform().WorldRect();

    bomb.SetCount(7);
    host->Step();
    const engine::Rect circle = badge.WorldRect();

    struct Case {
        int count;
        std::string shown;
    };
    for (const Case& c : {Case{7, "7"}, Case{42, "42"}, Case{100, "100"}, Case{1000, "1000"},
                          Case{12345, "9999+"}, Case{3, "3"}}) {
        SCOPED_TRACE(c.count);
        bomb.SetCount(c.count);
        host->StepFrames(2);
        const auto* drawn = Drawn(c.shown);
        ASSERT_NE(drawn, nullptr);
        const engine::Rect pill = badge.WorldRect();
        EXPECT_FLOAT_EQ(drawn->rect.x, pill.x);
        EXPECT_FLOAT_EQ(drawn->rect.width, pill.width);
        // Drawn at the badge's size, on one line, within the badge and its inner margin.
        EXPECT_FLOAT_EQ(drawn->fitted.size, bomb.CountText->fontSize);
        EXPECT_EQ(drawn->fitted.lines, 1);
        EXPECT_LE(drawn->fitted.width,
                  pill.width - 2.0F * engine::TextInnerMargin(pill.width, pill.height));
        EXPECT_LE(drawn->fitted.height, pill.height);
        // The badge keeps its height and its right edge; it grows only for more than two.
        EXPECT_FLOAT_EQ(pill.height, circle.height);
        EXPECT_FLOAT_EQ(pill.x + pill.width, circle.x + circle.width);
        EXPECT_EQ(pill.width > circle.width, c.shown.size() > 2);
        EXPECT_GT(pill.x, button.x);  // a pill, not a bar across the button
    }
}

}  // namespace
