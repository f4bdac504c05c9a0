#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/views/BoardTiles.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class BoardTilesScene : public GameSceneFixture {
  protected:
    numbers::BoardTiles& View() { return *controller().Tiles(); }
    engine::ScrollRect& BoardScroll() {
        return *controller().GridTransform->GetComponentInParent<engine::ScrollRect>();
    }
    std::size_t TileObjects() {
        return host->world().FindObjectsOfType<numbers::CellView>(true).size();
    }

    // Every tile bound now shows its own cell: its digit, dimmed once cleared, and where the
    // layout puts the cell. Returns the positions seen.
    std::vector<int> CheckBoundTiles() {
        std::vector<int> seen;
        const auto [firstRow, lastRow] = View().BoundRows();
        for (int p = firstRow * 9; p < std::min(board().CellCount(), lastRow * 9); ++p) {
            const numbers::CellView* tile = Tile(p);
            if (tile == nullptr) {
                ADD_FAILURE() << "no tile bound at " << p;
                continue;
            }
            const numbers::CellModel& cell = board().GetCellByIndex(p);
            EXPECT_EQ(tile->weight->text, std::to_string(cell.Weight())) << p;
            EXPECT_EQ(tile->IsActive(), cell.IsLive()) << p;
            EXPECT_FLOAT_EQ(tile->weight->color.a,
                            cell.IsLive() ? 1.0F : numbers::CellView::kClearedAlpha)
                << p;
            EXPECT_EQ(tile->transform().WorldRect().Center(), View().CellWorldRect(p).Center())
                << p;
            seen.push_back(p);
        }
        return seen;
    }
};

TEST_F(BoardTilesScene, ScrollingTheLargestBoardEndToEndKeepsAFewHundredTilesEachOnItsCell) {
    Launch();
    constexpr int kCells = 6910;
    std::vector<int> values(kCells);
    for (int p = 0; p < kCells; ++p) {
        // Every digit in every column, with a cleared cell every seventh place.
        values[static_cast<std::size_t>(p)] = p % 7 == 3 ? 0 : 1 + (p * 5 + p / 9) % 9;
    }
    Deal(values);
    ASSERT_EQ(board().CellCount(), kCells);
    std::set<int> shown;
    std::size_t most = 0;
    // Down in steps of about eight rows, then back up: every cell comes into view once each way.
    for (const bool down : {true, false}) {
        for (int step = 0; step <= 100; ++step) {
            const float at = static_cast<float>(step) / 100.0F;
            BoardScroll().set_verticalNormalizedPosition(down ? 1.0F - at : at);
            host->Step();
            const std::vector<int> seen = CheckBoundTiles();
            shown.insert(seen.begin(), seen.end());
            most = std::max(most, TileObjects());
            ASSERT_LE(TileObjects(), View().TileBudget());
        }
    }
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(kCells)) << "every cell was shown";
    EXPECT_LE(most, 400U) << "a few hundred tiles for 6,910 cells";
}

TEST_F(BoardTilesScene, TheCellsBelowARemovedRowWaitForItsFadeThenSlideUpIntoPlace) {
    Launch();
    std::vector<int> values = {5, 5, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 6, 7, 8, 9, 1};
    Deal(values);
    const float before = Tile(9)->transform().WorldRect().y;
    const float rowAbove = Tile(0)->transform().WorldRect().y;
    Tap(0);
    Tap(1);
    ASSERT_EQ(board().CellCount(), 9) << "row 0 left the board at once";
    // The cell that was 9 is 0 now, drawn where it was until the fade of 9 cells (0.7 s) ends.
    host->Advance(0.6);
    ASSERT_NE(Tile(0), nullptr);
    EXPECT_FLOAT_EQ(Tile(0)->transform().WorldRect().y, before);
    EXPECT_GT(View().FadingTileCount(), 0U);
    host->Advance(0.2);
    const float sliding = Tile(0)->transform().WorldRect().y;
    EXPECT_LT(sliding, before);
    EXPECT_GT(sliding, rowAbove);
    host->Advance(0.3);
    EXPECT_FLOAT_EQ(Tile(0)->transform().WorldRect().y, rowAbove) << "in its place";
    EXPECT_EQ(View().FadingTileCount(), 0U);
    EXPECT_EQ(Tile(0)->weight->text, "1");
}

TEST_F(BoardTilesScene, AnUndoDuringAFadeShowsTheBoardItBringsBackInPlaceAtOnce) {
    Launch();
    Deal({5, 5, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 6, 7, 8, 9, 1});
    controller().RecordSnapshot();  // the board an undo goes back to
    const float secondRow = Tile(9)->transform().WorldRect().y;
    Tap(0);
    Tap(1);
    ASSERT_EQ(board().CellCount(), 9);
    host->Advance(0.2);  // mid-fade, the row below held where it was
    auto previous = controller().savedGrids.UndoGridModel();
    ASSERT_TRUE(previous.has_value());
    controller().DifferenceBetweenGrid(&*previous);
    host->Step();
    ASSERT_EQ(board().CellCount(), 18);
    EXPECT_EQ(View().FadingTileCount(), 0U) << "the fade belonged to the board replaced";
    for (const int p : {0, 9, 17}) {
        SCOPED_TRACE(p);
        ASSERT_NE(Tile(p), nullptr);
        EXPECT_EQ(Tile(p)->transform().WorldRect().Center(), View().CellWorldRect(p).Center());
    }
    EXPECT_FLOAT_EQ(Tile(9)->transform().WorldRect().y, secondRow);
    host->Advance(1.0);  // the fade's end finds nothing to slide
    EXPECT_FLOAT_EQ(Tile(9)->transform().WorldRect().y, secondRow);
}

}  // namespace
