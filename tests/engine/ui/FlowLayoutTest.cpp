// Rows and columns of boxes for bars that wrap: filled evenly, centred, and honest about a box
// that cannot fit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FlowLayout.h"

namespace {

using engine::Vec2;

// FlowRows spreads boxes evenly over as few rows as fit: in the second case four would fit in 450
// (430 with gaps), yet six go three and three. In the third, 200 + 10 + 100 = 310 fills the first
// row; the 40-high box drops by (80 - 40) / 2 = 20, and the last box starts at (310 - 100) / 2 =
// 105, below 80 + 10 = 90.
TEST(FlowLayout, RowsWrapEvenlyAndCentreAShortRow) {
    struct Case {
        const char* name;
        std::vector<Vec2> sizes;
        float width;
        std::vector<Vec2> at;
        Vec2 size;
    };
    const Vec2 button{100, 100};
    const std::vector<Case> cases = {
        {"one row holds all",
         {button, button, button},
         400,
         {{0, 0}, {110, 0}, {220, 0}},
         {320, 100}},
        {"six that need two rows go three and three",
         std::vector<Vec2>(6, button),
         450,
         {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}, {220, 110}},
         {320, 210}},
        {"a short row is centred, and a low box sits in the middle of its row",
         {{200, 80}, {100, 40}, {100, 100}},
         320,
         {{0, 0}, {210, 20}, {105, 90}},
         {310, 190}},
    };
    for (const Case& c : cases) {
        const engine::Flow flow = engine::FlowRows(c.sizes, c.width, 10);
        EXPECT_TRUE(flow.fits) << c.name;
        EXPECT_EQ(flow.at, c.at) << c.name;
        EXPECT_EQ(flow.size, c.size) << c.name;
    }
}

TEST(FlowLayout, ABoxWiderThanTheRoomIsReportedAndColumnsAreRowsTurned) {
    const engine::Flow tooWide = engine::FlowRows({{100, 50}, {300, 50}}, 250, 10);
    EXPECT_FALSE(tooWide.fits);

    // Here 250 limits the height: two boxes need 210 and a third would need 320, so four make two
    // columns, 60 + 10 = 70 apart.
    const engine::Flow columns = engine::FlowColumns(std::vector<Vec2>(4, {60, 100}), 250, 10);
    EXPECT_TRUE(columns.fits);
    EXPECT_EQ(columns.at, (std::vector<Vec2>{{0, 0}, {0, 110}, {70, 0}, {70, 110}}));
    EXPECT_EQ(columns.size, (Vec2{130, 210}));
    EXPECT_TRUE(engine::FlowRows({}, 100, 10).at.empty());
}

}  // namespace
