/*
 * Builds object trees on a headless engine, has the UI system draw them into a recording renderer,
 * and compares the recorded calls with what the tree should show. The tests cover draw order and
 * inherited look, culling and clipping inside a scroll view, and components that shift place when
 * an earlier one is removed. Where a layout or a removal is involved, the host is stepped before
 * the draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using Kind = uitest::RecordingRenderer::Kind;
using engine::Rect;

TEST(UiDraw, DrawsActiveEnabledGraphicsInTreeOrderWithTheirLook) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& screen = uitest::Box(world, "Screen", nullptr, {0, 0, 200, 200});
    screen.AddComponent<engine::Image>().color = engine::Color::Rgb(0xFF0000);
    engine::GameObject& panel = uitest::Box(world, "Panel", &screen, {10, 10, 100, 100});
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.5F;
    auto& art = panel.AddComponent<engine::Image>();
    art.sprite = "panel";
    // Both sprites are set so that the expected row can show the override winning.
    art.overrideSprite = "panel_lit";
    auto& hint = uitest::Box(world, "Hint", &panel, {0, 0, 50, 20}).AddComponent<engine::Text>();
    hint.text = "Hi";
    hint.fontSize = 20;
    // A text with nothing to say must leave no call behind, just like the inactive and the
    // disabled image further down.
    uitest::Box(world, "Empty", &panel, {0, 0, 50, 20}).AddComponent<engine::Text>();
    engine::GameObject& badge = uitest::Box(world, "Badge", &screen, {150, 150, 10, 10});
    // The scale reaches the child: its 10 x 10 box is drawn as 20 x 20 and its font size 10 as 20.
    badge.transform().localScale = {2, 2};
    auto& count = uitest::Box(world, "Count", &badge, {0, 0, 10, 10}).AddComponent<engine::Text>();
    count.text = "3";
    count.fontSize = 10;
    uitest::Box(world, "Gone", &screen, {0, 0, 10, 10}).AddComponent<engine::Image>();
    world.Find("Gone")->SetActive(false);
    uitest::Box(world, "Off", &screen, {0, 0, 10, 10})
        .AddComponent<engine::Image>()
        .set_enabled(false);
    auto& top = uitest::Box(world, "Top", &screen, {0, 180, 200, 20}).AddComponent<engine::Image>();
    top.cornerRadius = 8;

    uitest::RecordingRenderer renderer;
    host.engine().ui().Draw(world, renderer);

    using Row = std::tuple<Kind, std::string, Rect, float, float>;  // name, rect, size, alpha
    std::vector<Row> drawn;
    for (const auto& c : renderer.calls) {
        drawn.emplace_back(c.kind, c.name, c.rect, c.size, c.color.a);
    }
    // The group's 0.5 fades the panel's own image and the text below it, but not the siblings that
    // follow. An image without a sprite arrives as a fill with no name, and its corner radius
    // lands in the size column.
    EXPECT_EQ(drawn, (std::vector<Row>{
                         {Kind::Fill, "", {0, 0, 200, 200}, 0.0F, 1.0F},
                         {Kind::Image, "panel_lit", {10, 10, 100, 100}, 0.0F, 0.5F},
                         {Kind::Text, "Hi", {10, 10, 50, 20}, 20.0F, 0.5F},
                         {Kind::Text, "3", {150, 150, 20, 20}, 20.0F, 1.0F},
                         {Kind::Fill, "", {0, 180, 200, 20}, 8.0F, 1.0F},
                     }));
    EXPECT_EQ(renderer.frames, 1);
}

TEST(UiDraw, ABoardOfThousandsOfTilesDrawsOnlyTheOnesInItsViewport) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    const Rect viewRect{0, 100, 540, 760};
    engine::GameObject& view = uitest::Box(world, "View", nullptr, viewRect);
    view.AddComponent<engine::Image>();
    // The height starts at 0 and comes from the fitter: 6910 tiles in 9 columns make 768 rows, the
    // last one holding 7, so 768 x 60 = 46080.
    engine::GameObject& board = uitest::Box(world, "Board", &view, {0, 0, 540, 0});
    auto& grid = board.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {60, 60};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 9;
    board.AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.set_content(&board.transform());
    std::vector<engine::GameObject*> tiles;
    for (int i = 0; i < 6910; ++i) {
        engine::GameObject& tile = world.CreateObject("Tile", &board);
        tile.AddComponent<engine::Image>().cornerRadius = 10;
        engine::GameObject& digit = world.CreateObject("Digit", &tile);
        digit.transform().size = {60, 60};
        digit.AddComponent<engine::Text>().text = std::string("7");
        tiles.push_back(&tile);
    }
    // The layout has to run before the scroll position is set, because halfway is a share of the
    // board's height.
    host.Step();
    scroll.set_verticalNormalizedPosition(0.5F);

    uitest::RecordingRenderer renderer;
    host.engine().ui().Draw(world, renderer);

    // What should show, measured independently of the draw pass.
    std::set<std::tuple<float, float>> visible;
    for (const engine::GameObject* tile : tiles) {
        const Rect r = tile->transform().WorldRect();
        if (r.Overlaps(viewRect)) {
            visible.emplace(r.x, r.y);
        }
    }
    // Halfway down, the view starts at (46080 - 760) / 2 = 22660, which is 40 units into row 377.
    // It ends at 23420, inside row 390, so 14 rows show at least partly.
    EXPECT_EQ(visible.size(), 14U * 9U);
    ASSERT_GE(renderer.calls.size(), 3U);
    EXPECT_EQ(renderer.calls[0].kind, Kind::Fill);  // the viewport's own background
    EXPECT_EQ(renderer.calls[0].rect, viewRect);
    EXPECT_EQ(renderer.calls[1].kind, Kind::PushClip);
    EXPECT_EQ(renderer.calls[1].rect, viewRect);
    EXPECT_EQ(renderer.calls.back().kind, Kind::PopClip);
    std::set<std::tuple<float, float>> drawn;
    // Starts after the background and the clip push, and stops before the clip pop.
    for (std::size_t i = 2; i + 1 < renderer.calls.size(); ++i) {
        const auto& c = renderer.calls[i];
        if (c.kind == Kind::Fill) {
            drawn.emplace(c.rect.x, c.rect.y);
        }
    }
    EXPECT_EQ(drawn, visible);
    // The set above would hide a tile drawn twice; counting the digits one by one shows a repeated
    // or an offscreen digit.
    EXPECT_EQ(renderer.Count(Kind::Text), visible.size());
    EXPECT_EQ(host.engine().ui().lastDrawStats().clips, 1U);
}

}  // namespace

namespace {

// A game's own widget: its kind comes from the engine class it derives from.
class Badge final : public engine::Image {};

TEST(UiDraw, KindsFollowTheirComponentsWhenAComponentBeforeThemIsRemoved) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& card = uitest::Box(world, "Card", nullptr, {0, 0, 100, 100});
    auto& fade = card.AddComponent<engine::CanvasGroup>();
    fade.alpha = 0.5F;
    card.AddComponent<Badge>();
    host.Step();

    uitest::RecordingRenderer before;
    host.engine().ui().Draw(world, before);
    ASSERT_EQ(before.calls.size(), 1U);
    EXPECT_EQ(before.calls[0].color.a, 0.5F);

    // The group goes; the badge moves to its place and must still be drawn as a graphic, no
    // longer faded (and the group's slot not read as one).
    world.Destroy(fade);
    host.Step();
    uitest::RecordingRenderer after;
    host.engine().ui().Draw(world, after);
    ASSERT_EQ(after.calls.size(), 1U);
    EXPECT_EQ(after.calls[0].kind, Kind::Fill);
    EXPECT_EQ(after.calls[0].color.a, 1.0F);

    // The same past the first sixteen components of an object, and across that boundary.
    engine::GameObject& crowded = uitest::Box(world, "Crowded", nullptr, {0, 0, 10, 10});
    std::vector<engine::Component*> plain;
    for (int i = 0; i < 18; ++i) {
        plain.push_back(&crowded.AddComponent<engine::Component>());
    }
    // Counting the components added here from 0, the group sits at 18 and the badge at 19, both
    // past the first sixteen.
    crowded.AddComponent<engine::CanvasGroup>().alpha = 0.25F;
    crowded.AddComponent<Badge>();
    // The numbers index `plain`, not the object's current slots. Each removal moves the group and
    // the badge down one: to 17 and 18, then 16 and 17, then 15 and 16, where the two lie on
    // either side of the boundary.
    for (int gone : {0, 17, 1}) {
        world.Destroy(*plain[static_cast<std::size_t>(gone)]);
        host.Step();
        uitest::RecordingRenderer renderer;
        host.engine().ui().Draw(world, renderer);
        // The card from the first half is still in the world and draws first, so the crowded
        // object's badge is call 1.
        ASSERT_EQ(renderer.calls.size(), 2U) << gone;
        EXPECT_EQ(renderer.calls[1].color.a, 0.25F) << gone;
    }
}

}  // namespace
