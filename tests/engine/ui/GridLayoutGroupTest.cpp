/*
 * Checks where GridLayoutGroup puts its children and how ContentSizeFitter sizes an object from
 * the grid's preferred size. GridScene builds one grid object with bare children and remembers
 * their transforms in creation order. Tests set the grid's fields directly and then step the host,
 * since layout runs within a frame and positions are not up to date before that. Expected
 * positions are local to the grid object and refer to each child's pivot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"

namespace {

using engine::GridLayoutGroup;
using engine::Vec2;

// The children vector holds plain pointers in creation order, which is also the reading order the
// tests expect. An entry whose object has been destroyed must not be read.
struct GridScene {
    backends::HeadlessEngine host;
    engine::GameObject* object = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<engine::Transform*> children;

    explicit GridScene(int childCount, Vec2 size = {100, 100}) {
        object = &uitest::Box(host.world(), "Grid", nullptr, {0, 0, size.x, size.y});
        grid = &object->AddComponent<GridLayoutGroup>();
        for (int i = 0; i < childCount; ++i) {
            AddChild();
        }
    }
    // The child gets no size here; it stays at zero until a layout pass gives it the cell size.
    engine::Transform& AddChild() {
        engine::GameObject& child = host.world().CreateObject("Cell", object);
        children.push_back(&child.transform());
        return child.transform();
    }
    Vec2 At(std::size_t i) const { return children[i]->localPosition; }
};

TEST(GridLayoutGroup, FixedColumnsPlaceActiveChildrenInReadingOrder) {
    GridScene scene(8);
    GridLayoutGroup& grid = *scene.grid;
    grid.cellSize = {10, 20};
    grid.spacing = {2, 4};
    // The order is left, right, top, bottom. The first centre is therefore 1 + 10 / 2 = 6 across
    // and 2 + 20 / 2 = 12 down, and further cells follow in steps of 10 + 2 = 12 and 20 + 4 = 24.
    grid.padding = {1, 3, 2, 5};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // A position no cell could have, so any write by the layout to the inactive child would show.
    scene.children[2]->localPosition = {999, 999};
    scene.children[2]->gameObject().SetActive(false);
    scene.host.Step();

    // Children keep their centre pivot: a cell's top-left plus half the cell.
    const struct {
        std::size_t child;
        Vec2 position;
    } cases[] = {{0, {6, 12}},  {1, {18, 12}}, {3, {30, 12}}, {4, {6, 36}},
                 {5, {18, 36}}, {6, {30, 36}}, {7, {6, 60}}};
    for (const auto& c : cases) {
        EXPECT_EQ(scene.At(c.child), c.position) << "child " << c.child;
        EXPECT_EQ(scene.children[c.child]->size, (Vec2{10, 20})) << "child " << c.child;
    }
    EXPECT_EQ(scene.At(2), (Vec2{999, 999}));  // inactive: left alone and skipped

    // Showing it again puts it back in its place in the reading order.
    scene.children[2]->gameObject().SetActive(true);
    scene.host.Step();
    EXPECT_EQ(scene.At(2), (Vec2{30, 12}));
    EXPECT_EQ(scene.At(3), (Vec2{6, 36}));
}

TEST(GridLayoutGroup, FlexibleFitsAsManyColumnsAsTheWidthHoldsAroundItsPivot) {
    GridScene scene(5, {50, 100});
    // With a centred pivot the grid's top-left lies at (-25, -50), so the first cell's centre is
    // (-20, -40), and the fifth child opens a second row 24 lower. Widening to 58 moves the left
    // edge to -29 and lets that child into the first row.
    scene.object->transform().pivot = {0.5F, 0.5F};
    scene.grid->cellSize = {10, 20};
    scene.grid->spacing = {2, 4};
    scene.host.Step();
    // 4 × 10 + 3 × 2 = 46 fits in 50; a fifth column would need 58.
    EXPECT_EQ(scene.grid->ColumnCount(), 4U);
    EXPECT_EQ(scene.At(0), (Vec2{-20, -40}));
    EXPECT_EQ(scene.At(4), (Vec2{-20, -16}));

    scene.object->transform().size.x = 58;
    scene.host.Step();
    EXPECT_EQ(scene.grid->ColumnCount(), 5U);
    EXPECT_EQ(scene.At(4), (Vec2{-29 + 48 + 5, -40}));
}

// Five cells in three columns fill a block of 30 by 20, and the corner mirrors places within that
// block, not within the 100 by 100 object. The fifth child sits in the middle column of the second
// row, so its x stays 10 and only its y changes.
TEST(GridLayoutGroup, StartCornerMirrorsTheOrder) {
    const struct {
        GridLayoutGroup::Corner corner;
        Vec2 first;
        Vec2 last;
    } cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, {0, 0}, {10, 10}},
        {GridLayoutGroup::Corner::UpperRight, {20, 0}, {10, 10}},
        {GridLayoutGroup::Corner::LowerLeft, {0, 10}, {10, 0}},
        {GridLayoutGroup::Corner::LowerRight, {20, 10}, {10, 0}},
    };
    for (const auto& c : cases) {
        GridScene scene(5);
        scene.grid->cellSize = {10, 10};
        scene.grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        scene.grid->constraintCount = 3;
        scene.grid->startCorner = c.corner;
        // A top-left pivot makes each position the cell's own corner, with no half cell to add.
        for (engine::Transform* t : scene.children) {
            t->pivot = {0, 0};
        }
        scene.host.Step();
        EXPECT_EQ(scene.At(0), c.first) << static_cast<int>(c.corner);
        EXPECT_EQ(scene.At(4), c.last) << static_cast<int>(c.corner);
    }
}

TEST(GridLayoutGroup, SwitchedOffLeavesChildrenWhereCodePutThem) {
    GridScene scene(3);
    scene.grid->cellSize = {10, 10};
    scene.host.Step();
    const Vec2 home = scene.At(0);

    scene.grid->set_enabled(false);
    scene.children[0]->localPosition = {500, 500};  // an animation takes over
    // Added while the grid is off, so it keeps its zero size until the grid runs again. It then
    // takes the fourth place, centred at 3 × 10 + 5 = 35.
    engine::Transform& added = scene.AddChild();
    scene.host.Step();
    EXPECT_EQ(scene.At(0), (Vec2{500, 500}));
    EXPECT_EQ(added.size, (Vec2{0, 0}));

    scene.grid->set_enabled(true);
    scene.host.Step();
    EXPECT_EQ(scene.At(0), home);
    EXPECT_EQ(added.size, (Vec2{10, 10}));
    EXPECT_EQ(added.localPosition, (Vec2{35, 5}));
}

TEST(GridLayoutGroup, ReactsToChildrenAddedRemovedOrResized) {
    GridScene scene(2);
    scene.grid->cellSize = {10, 10};
    scene.host.Step();

    // The grid owns the size of its children: a size set from outside is overwritten by the next
    // layout.
    scene.children[1]->size = {3, 3};
    scene.host.Step();
    EXPECT_EQ(scene.children[1]->size, (Vec2{10, 10}));

    scene.host.world().Destroy(scene.children[0]->gameObject());
    scene.host.Step();  // the destroy lands at the end of this frame; the draw's layout sees it
    EXPECT_EQ(scene.At(1), (Vec2{5, 5}));
}

// The row count drives every height here. With nine columns, 20 children need 3 rows, 28 need 4
// and 38 need 5; each row adds 60, each gap between rows 4, and the padding 20 in total.
TEST(ContentSizeFitter, FollowsThePreferredSizeOfItsGrid) {
    GridScene scene(20, {10, 10});
    GridLayoutGroup& grid = *scene.grid;
    grid.cellSize = {60, 60};
    grid.spacing = {4, 4};
    grid.padding = {0, 0, 10, 10};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 9;
    auto& fitter = scene.object->AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scene.object->transform().localPosition = {7, 9};
    scene.host.Step();
    // 3 rows: padding, 3 cells and 2 gaps; the width is left alone.
    EXPECT_EQ(scene.object->transform().size, (Vec2{10, 20 + 180 + 8}));
    EXPECT_EQ(grid.PreferredSize(), (Vec2{9 * 60 + 8 * 4, 208}));

    for (int i = 0; i < 8; ++i) {
        scene.AddChild();
    }
    // Now the width follows too: 9 × 60 + 8 × 4 = 572.
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scene.host.Step();
    EXPECT_EQ(scene.object->transform().size, (Vec2{572, 20 + 240 + 12}));
    EXPECT_EQ(scene.object->transform().localPosition, (Vec2{7, 9}));  // resized about its pivot

    // Switched off (or with the grid switched off) it keeps the size.
    fitter.set_enabled(false);
    for (int i = 0; i < 10; ++i) {
        scene.AddChild();
    }
    scene.host.Step();
    EXPECT_EQ(scene.object->transform().size.y, 272);
    // The other way round: the fitter is on but the grid is off, so the ten new children still do
    // not change the height until the grid is back.
    fitter.set_enabled(true);
    grid.set_enabled(false);
    scene.host.Step();
    EXPECT_EQ(scene.object->transform().size.y, 272);
    grid.set_enabled(true);
    scene.host.Step();
    EXPECT_EQ(scene.object->transform().size.y, 20 + 300 + 16);
}

TEST(ContentSizeFitter, WarnsWhenThereIsNoGroupToFit) {
    backends::HeadlessEngine host;
    engine::LogCapture capture;
    host.world().CreateObject("Lonely").AddComponent<engine::ContentSizeFitter>();
    host.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'Lonely' has no layout group"));
}

}  // namespace
