/*
 * Checks the look computed for a tile, with no engine or scene running. The moment is passed in as
 * a number, so a test can sample a state or an animation wherever it likes: resting on the board,
 * during a row's fade, or while sliding into place.
 */
#include <gtest/gtest.h>

#include "game/views/CellLook.h"

namespace {

using numbers::CellLook;
using numbers::CellLooks;
using numbers::CellModel;
using numbers::CellRecord;

// The last two colours, yellow and red, differ in their green channel alone (1 against 0), so that
// channel shows how far a blend between them has gone.
const numbers::TilePalette kPalette{engine::Color::Rgb(0x00FF00), engine::Color::Rgb(0xFFFF00),
                                    engine::Color::Rgb(0xFF0000)};

TEST(CellLook, ACellShowsItsStateFromItsRecordAtAnyMoment) {
    CellModel live(7, 0);
    CellModel cleared(3, 1);
    cleared.Remove();
    CellRecord lit;
    lit.highlighted = true;
    lit.highlightEndsAt = 10.5;  // a rejected pair's hold
    CellRecord locked;
    locked.locked = true;
    // Lit as well, so the locked case shows that a lock hides the highlight.
    locked.highlighted = true;

    struct Case {
        const char* name;
        const CellModel& cell;
        const CellRecord& record;
        double now;
        float alpha;
        bool interactable;
        bool lit;
    };
    const CellRecord plain;
    // Cleared and locked win over a highlight: both records are lit, yet neither cell shows a
    // background. The end of a hold is exclusive, lit at 10.49 and dark at 10.5.
    const Case cases[] = {
        {"live", live, plain, 0.0, 1.0F, true, false},
        {"cleared", cleared, lit, 10.0, CellLooks::kClearedAlpha, false, false},
        {"locked", live, locked, 0.0, CellLooks::kLockedAlpha, false, false},
        {"within the hold", live, lit, 10.49, 1.0F, true, true},
        {"after the hold", live, lit, 10.5, 1.0F, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellLook look = CellLooks::OnBoard(c.cell, c.record, c.now, kPalette);
        EXPECT_EQ(look.digit, c.cell.Weight());
        EXPECT_FLOAT_EQ(look.digitAlpha, c.alpha);
        EXPECT_EQ(look.interactable, c.interactable);
        EXPECT_EQ(look.backgroundShown, c.lit);
    }
}

TEST(CellLook, AFadingCellWaitsItsTurnFlaresThenFadesOut) {
    // Column 2 starts 0.1 s into its row's fade and runs for 0.3 s.
    const CellLook waiting = CellLooks::Fading(4, 2, 0.05, kPalette);
    EXPECT_FALSE(waiting.backgroundShown);
    EXPECT_FLOAT_EQ(waiting.digitAlpha, CellLooks::kClearedAlpha);

    // 0.1 s into its own 0.3 s, a third of the way: the background is already blending while the
    // digit has not begun to fade.
    const CellLook flaring = CellLooks::Fading(4, 2, 0.2, kPalette);
    EXPECT_TRUE(flaring.backgroundShown);
    EXPECT_GT(flaring.background.g, 0.0F);
    EXPECT_LT(flaring.background.g, 1.0F) << "on its way from the start colour to the middle one";
    EXPECT_FLOAT_EQ(flaring.digitAlpha, CellLooks::kClearedAlpha);

    // 0.25 s into the 0.3 s, so the digit is partly gone.
    const CellLook cooling = CellLooks::Fading(4, 2, 0.35, kPalette);
    EXPECT_LT(cooling.digitAlpha, CellLooks::kClearedAlpha);
    EXPECT_GT(cooling.digitAlpha, 0.0F);

    // The fade ended at 0.1 + 0.3 = 0.4 s; a later moment keeps the end state instead of running
    // past it.
    const CellLook done = CellLooks::Fading(4, 2, 0.5, kPalette);
    EXPECT_FLOAT_EQ(done.digitAlpha, 0.0F);
    EXPECT_EQ(done.background, kPalette.deleteStart);
    EXPECT_FALSE(done.interactable);
}

TEST(CellLook, AHeldCellStaysBelowItsPlaceUntilItsSlideThenEasesHome) {
    CellRecord record;
    record.slideFrom = 50.0F;
    // No start time is set yet, so the whole offset stays however late the clock is.
    EXPECT_FLOAT_EQ(CellLooks::SlideOffset(record, 100.0), 50.0F) << "held";
    record.slideStartsAt = 1.0;
    EXPECT_FLOAT_EQ(CellLooks::SlideOffset(record, 0.9), 50.0F);
    // Half of the 0.2 s slide is over. Even motion would leave exactly 25, which the strict bound
    // below rules out.
    const float midway = CellLooks::SlideOffset(record, 1.1);
    EXPECT_GT(midway, 0.0F);
    EXPECT_LT(midway, 25.0F) << "eased out: more than half the way at half the time";
    EXPECT_FLOAT_EQ(CellLooks::SlideOffset(record, 1.2), 0.0F);
}

}  // namespace
