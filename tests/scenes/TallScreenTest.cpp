// The game scene on screens of a phone's shape: the bars keep the ends, the board's view takes
// the height between them, and a change of shape while playing re-fits the same scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "support/GameSceneFixture.h"

namespace {

// Runs the real game scene on a screen 540 wide at a chosen height and measures where its parts
// end up. Objects are found by name, so renaming one in the scene breaks these lookups.
class TallScreen : public testing_support::GameSceneFixture {
  protected:
    void LaunchAt(int height) {
        // The random source is global and keeps its state between launches; the same seed makes
        // launches at different heights comparable.
        engine::RandomSource::Global().Seed(7);
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        config.screenHeight = height;
        host.reset();  // one engine at a time
        host = std::make_unique<backends::HeadlessEngine>(config);
        // The store is filled before the scene is loaded, so the scene finds these values while it
        // is being built.
        host->engine().store().SetInt("Tutorial", 1);
        host->engine().store().SetInt("LevelsReload", 1);
        host->engine().scenes().Register(scenes::GameScene::kBuildIndex, "Game",
                                         scenes::GameScene::Build);
        host->engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
        // Positions are read only after two steps, here and after a resize, so the layout has had
        // time to settle.
        host->Step();
        host->Step();
    }

    // Hidden ones too: a dialog or the second screen is placed while nobody sees it.
    static engine::GameObject* Named(engine::GameObject& under, std::string_view name) {
        if (under.name() == name) {
            return &under;
        }
        for (std::size_t i = 0; i < under.childCount(); ++i) {
            // Searches depth first and returns the first match, so for a name used twice the one
            // earlier in the tree wins.
            if (engine::GameObject* found = Named(under.GetChild(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::GameObject* Named(std::string_view name) {
        for (engine::GameObject* root : host->world().Roots()) {
            if (engine::GameObject* found = Named(*root, name)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::Rect RectOf(const char* name) {
        engine::GameObject* object = Named(name);
        EXPECT_NE(object, nullptr) << name;
        // EXPECT lets the test run on, so a missing object gives an empty rectangle here instead
        // of a null access.
        return object != nullptr ? object->transform().WorldRect() : engine::Rect{};
    }

    // The card of a dialog, under its holder's panel.
    engine::Rect CardOf(const char* dialog) {
        engine::GameObject* holder = Named(dialog);
        EXPECT_NE(holder, nullptr) << dialog;
        return holder != nullptr ? holder->GetChild(0).GetChild(0).transform().WorldRect()
                                 : engine::Rect{};
    }

    void Resize(int height) {
        // Only the screen's height is changed: engine, world and scene stay the same, unlike in
        // LaunchAt.
        host->engine().screen().height = height;
        host->Step();
        host->Step();
    }

    // Where the scene's parts are on a screen `height` tall; `firstTileTop` where the board's
    // first row starts, which a taller view must leave where it was.
    void ExpectFitted(int height, float firstTileTop) {
        const auto h = static_cast<float>(height);
        // The extra height over the design's 960. Parts at the bottom move by the whole of it,
        // centred parts by half. At 1280 it is 320, so the bottom bar starts at 1110 and ends at
        // 1220, 60 above the edge.
        const float taller = h - 960.0F;
        EXPECT_FLOAT_EQ(RectOf("TopBar").y, 0.0F) << height;
        const engine::Rect bottom = RectOf("BottomBar");
        EXPECT_FLOAT_EQ(bottom.y, 790.0F + taller) << height;
        EXPECT_FLOAT_EQ(bottom.y + bottom.height, h - 60.0F) << "the banner's room is under it";
        const engine::Rect spacer = RectOf("Spacer");
        EXPECT_FLOAT_EQ(spacer.y + spacer.height, h) << height;
        const engine::Rect view = RectOf("Viewport");
        EXPECT_FLOAT_EQ(view.y, 120.0F) << height;
        // The view starts at 120 and ends 10 above the bottom bar: at 1280 it is 980 high and ends
        // at 1100, with the bar at 1110.
        EXPECT_FLOAT_EQ(view.height, 660.0F + taller) << "the board's view takes the height";
        EXPECT_FLOAT_EQ(RectOf("Canvas").height, h);
        // This card's centre lies 10 above the screen's middle: 470 of 960, or 630 of 1280. The
        // status card below sits exactly in the middle.
        EXPECT_FLOAT_EQ(CardOf("DailyAlert").Center().y, 470.0F + taller / 2.0F)
            << "dialogs stay centred";
        EXPECT_FLOAT_EQ(CardOf("StatusAlert").Center().y, h / 2.0F);
        const engine::Rect back = RectOf("ToGame");
        EXPECT_FLOAT_EQ(back.y + back.height, h - 80.0F) << "the way back keeps the bottom";
        numbers::CellView* first = Tile(0);
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(first->transform().WorldRect().y, firstTileTop) << height;
    }
};

TEST(ScreenShape, APhoneKeepsTheWidthAndTakesItsHeightUpToACapAndASquareStaysLetterboxed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width;
        double height;
        int logicalHeight;
    };
    // The height follows from 540 times height over width, rounded: 390x844 gives 1168.6, so 1169.
    // 300x1000 would give 1800 and is held at 1280. Squares and sizes that are zero, negative or
    // not a number get 960.
    for (const Case c : {Case{540, 960, 960}, Case{1080, 1920, 960}, Case{390, 844, 1169},
                         Case{1000, 1000, 960}, Case{540, 1280, 1280}, Case{300, 1000, 1280},
                         Case{0, 0, 960}, Case{-5, 900, 960}, Case{nan, 900, 960}}) {
        const engine::Screen::Size size = engine::Screen::ShapedFor(c.width, c.height);
        EXPECT_EQ(size.width, 540) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.logicalHeight) << c.width << "x" << c.height;
    }
}

TEST_F(TallScreen, BarsKeepTheEndsAndTheBoardsViewTakesTheHeightAtEveryShape) {
    LaunchAt(960);
    // Taken once at the design's height; the other heights are compared with this same value.
    const float firstTileTop = Tile(0)->transform().WorldRect().y;
    EXPECT_FLOAT_EQ(RectOf("BottomBar").y, 790.0F) << "the design's own layout";
    for (const int height : {960, 1169, 1280}) {
        LaunchAt(height);
        ExpectFitted(height, firstTileTop);
    }
}

TEST_F(TallScreen, AResizeWhilePlayingRefitsTheSceneAndTheTallerViewShowsMoreRows) {
    LaunchAt(960);
    const float firstTileTop = Tile(0)->transform().WorldRect().y;
    // Deals 24 rows of equal numbers, more than either view can show, so the height of the view
    // decides which rows are visible.
    Deal(std::vector<int>(9 * 24, 3));
    // A row below the short view's end, in the room a tall one adds.
    constexpr int kDeepCell = 9 * 15;
    const auto deepShown = [this] {
        // There may be no tile for a cell out of view, and a tile that exists may be inactive;
        // both count as not shown. An active tile must lie wholly inside the view, so a row cut by
        // its edge does not count.
        numbers::CellView* tile = Tile(kDeepCell);
        if (tile == nullptr || !tile->gameObject().activeInHierarchy()) {
            return false;
        }
        const engine::Rect view = RectOf("Viewport");
        const engine::Rect at = tile->transform().WorldRect();
        return at.y >= view.y && at.y + at.height <= view.y + view.height;
    };
    // Checked before the resize, or the later success would not prove that the added height made
    // the difference.
    EXPECT_FALSE(deepShown());

    Resize(1280);
    ExpectFitted(1280, firstTileTop);
    EXPECT_TRUE(deepShown());
    // The buttons answer where they now are.
    auto* add = Named("Add")->GetComponent<engine::Button>();
    int clicks = 0;
    add->onClick.AddListener([&clicks] { ++clicks; });
    TapButton(*add);
    EXPECT_EQ(clicks, 1);

    // Going back shows that the fit depends on the present height and not on the one before.
    Resize(960);
    ExpectFitted(960, firstTileTop);
    EXPECT_FALSE(deepShown());
}

}  // namespace
