// The game scene on every shape of screen and at every UI scale: where the board and the bars
// go, and that each bar button is on screen, whole, and takes a finger where it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/UiQueries.h"
#include "game/data/PlayerSettings.h"
#include "scenes/ScreenLayout.h"
#include "support/GameSceneFixture.h"

namespace {

// Settings is left out because it may be hidden; the check for tapping adds it when it is active.
const std::vector<std::string> kBarButtons = {"Daily", "ToAchievements", "Restart", "Add",
                                              "Tip",   "Bomb",           "Clear",   "Undo"};

// Launches the game scene for a display given in its own pixels and a UI scale in percent. The
// helpers measure in the logical units that ShapedFor makes of that display, so the expected
// numbers in the tests are logical too.
class WideScreen : public testing_support::GameSceneFixture {
  protected:
    void LaunchShaped(double displayWidth, double displayHeight, int uiScale = 100) {
        // The shape is worked out before the engine exists: a 1920x1080 display becomes a logical
        // screen of 1707x960.
        const engine::Screen::Size size = engine::Screen::ShapedFor(displayWidth, displayHeight);
        engine::RandomSource::Global().Seed(7);
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        config.screenWidth = size.width;
        config.screenHeight = size.height;
        host.reset();  // one engine at a time
        host = std::make_unique<backends::HeadlessEngine>(config);
        host->engine().store().SetInt("Tutorial", 1);
        host->engine().store().SetInt("LevelsReload", 1);
        // The scale has to be in the store before the scene loads, so that the first layout
        // already uses it.
        host->engine().store().SetInt("SettingsUiScale", uiScale);
        host->engine().scenes().Register(scenes::GameScene::kBuildIndex, "Game",
                                         scenes::GameScene::Build);
        host->engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
        host->Step();
        host->Step();
    }

    void Resize(double displayWidth, double displayHeight) {
        const engine::Screen::Size size = engine::Screen::ShapedFor(displayWidth, displayHeight);
        // Width and height are both set before the next step, so no layout runs with one new and
        // one old side.
        host->engine().screen().width = size.width;
        host->engine().screen().height = size.height;
        host->Step();
        host->Step();
    }

    // Read from the running engine on each call, so the result is right after a resize as well.
    engine::Vec2 ScreenSize() const {
        return {static_cast<float>(host->engine().screen().width),
                static_cast<float>(host->engine().screen().height)};
    }

    static engine::GameObject* Named(engine::GameObject& under, std::string_view name) {
        if (under.name() == name) {
            return &under;
        }
        for (std::size_t i = 0; i < under.childCount(); ++i) {
            if (engine::GameObject* found = Named(under.GetChild(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    // On a miss this records a failure and returns the first root, so the caller gets a valid
    // reference and the test can go on. Measurements that follow such a failure belong to the
    // wrong object.
    engine::GameObject& Named(std::string_view name) {
        for (engine::GameObject* root : host->world().Roots()) {
            if (engine::GameObject* found = Named(*root, name)) {
                return *found;
            }
        }
        ADD_FAILURE() << "no " << name;
        return *host->world().Roots().front();
    }

    engine::Rect RectOf(std::string_view name) { return Named(name).transform().WorldRect(); }

    // Every bar button lies whole on the screen above the banner, overlaps no other nor the
    // score, and is what a finger at its middle touches.
    void ExpectEveryButtonTappable(const std::string& where) {
        const engine::Vec2 screen = ScreenSize();
        // The score and its bars are no buttons, but nothing may cover them either.
        std::vector<engine::Rect> seen = {RectOf("Score"), RectOf("Level"),
                                          RectOf("AchievementBar")};
        // A copy, because Settings may be added for this one call.
        std::vector<std::string> names = kBarButtons;
        if (Named("Settings").activeSelf()) {
            names.emplace_back("Settings");  // once its panel is wired
        }
        for (const std::string& name : names) {
            engine::GameObject& button = Named(name);
            const engine::Rect r = button.transform().WorldRect();
            // Clear of the banner's room too, which a strip may fill across the whole screen.
            EXPECT_TRUE(r.x >= 0.0F && r.y >= 0.0F && r.x + r.width <= screen.x + 0.01F &&
                        r.y + r.height <= screen.y - 60.0F + 0.01F)
                << where << ": " << name << " at " << r.x << "," << r.y << " " << r.width << "x"
                << r.height;
            // Two rectangles are apart if one ends before the other starts on either axis. The
            // 0.01 forgives rounding, so a button ending at 88 may touch one that starts at 88.
            for (const engine::Rect& other : seen) {
                const bool apart =
                    r.x + r.width <= other.x + 0.01F || other.x + other.width <= r.x + 0.01F ||
                    r.y + r.height <= other.y + 0.01F || other.y + other.height <= r.y + 0.01F;
                EXPECT_TRUE(apart)
                    << where << ": " << name << " overlaps another button or the score";
            }
            // Added only after its own comparison, so a button is not compared with itself and
            // each pair is checked once.
            seen.push_back(r);
            // The topmost thing under the finger may be a label or picture inside the button, so
            // the walk goes up through the parents. It ends in null when something outside the
            // button covers it.
            const engine::GameObject* hit = engine::RaycastUi(host->world(), r.Center());
            while (hit != nullptr && hit != &button) {
                hit = hit->parent();
            }
            EXPECT_EQ(hit, &button) << where << ": a finger on " << name << " misses it";
        }
    }

    // Pressing add where it is drawn deals more numbers.
    void ExpectAddWorks(const std::string& where) {
        // The count is taken first because the tap changes the board. A test that compares values
        // later has to read them again after this call.
        const int cells = board().CellCount();
        TapButton(*Named("Add").GetComponent<engine::Button>());
        host->Step();
        EXPECT_GT(board().CellCount(), cells) << where;
    }

    // A snapshot of the numbers in index order. It does not depend on tiles, so it can be compared
    // across layouts.
    std::vector<int> Values() {
        std::vector<int> values;
        for (int i = 0; i < board().CellCount(); ++i) {
            values.push_back(board().GetCellByIndex(i).Value());
        }
        return values;
    }
};

TEST(ScreenShapeWide, ALandscapeDisplayStaysAsTallAsTheDesignAndTakesItsWidthUpToACap) {
    struct Case {
        double width;
        double height;
        int logicalWidth;
    };
    // The width follows from 960 times width over height, rounded: 1280x720 gives 1706.7, so 1707.
    // 3840x1080 would give 3413 and is held at 1920. 1001x1000 is just wide enough to count as
    // landscape, while a square keeps the portrait width of 540.
    for (const Case c : {Case{1280, 720, 1707}, Case{1280, 800, 1536}, Case{1001, 1000, 961},
                         Case{3840, 1080, 1920}, Case{1000, 1000, 540}}) {
        const engine::Screen::Size size = engine::Screen::ShapedFor(c.width, c.height);
        EXPECT_EQ(size.width, c.logicalWidth) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, 960) << c.width << "x" << c.height;
    }
}

TEST_F(WideScreen, TheBoardAndTheBarsGoWhereEachShapeWantsThemAndEveryButtonTakesAFinger) {
    struct Case {
        const char* name;
        double width;
        double height;
        bool wide;
    };
    for (const Case c : {Case{"portrait", 540, 960, false}, Case{"tall", 390, 844, false},
                         Case{"square", 1000, 1000, false}, Case{"landscape", 1920, 1080, true},
                         Case{"very wide", 3840, 1080, true}}) {
        LaunchShaped(c.width, c.height);
        const engine::Vec2 screen = ScreenSize();
        // Confirms that the layout under test is the one this case is about, before its branch
        // below is measured.
        EXPECT_EQ(scenes::ScreenLayout::IsWide(screen), c.wide) << c.name;
        const engine::Rect board = RectOf("Viewport");
        const engine::Rect top = RectOf("TopBar");
        const engine::Rect bottom = RectOf("BottomBar");
        EXPECT_FLOAT_EQ(board.Center().x, screen.x / 2) << c.name << ": the board is centred";
        // Nine tiles of 54, eight gaps of 3 and another 6 make 516, the same on each of these
        // screens: spare width goes to the sides, not to the tiles.
        EXPECT_FLOAT_EQ(board.width, 9 * 54 + 8 * 3 + 6) << c.name << ": its tiles stay";
        if (c.wide) {
            // What is left beside the 540 in the middle is split into two equal panels. On a
            // screen 1920 wide they are 690 each, so the right one starts at 1230.
            const float column = (screen.x - 540.0F) / 2;
            EXPECT_FLOAT_EQ(board.y, 16.0F) << c.name;
            // From 16 down, the view is 874 high on a screen of 960 and ends at 890, 10 above the
            // banner's room of 60.
            EXPECT_FLOAT_EQ(board.height, screen.y - 86.0F) << c.name << ": the whole height";
            EXPECT_FLOAT_EQ(top.x, 0.0F) << c.name;
            EXPECT_FLOAT_EQ(top.width, column) << c.name << ": the left panel";
            EXPECT_FLOAT_EQ(top.height, screen.y) << c.name;
            EXPECT_FLOAT_EQ(bottom.x, column + 540.0F) << c.name << ": the right panel";
            EXPECT_FLOAT_EQ(bottom.x + bottom.width, screen.x) << c.name;
            // The bar's rectangle alone would not show that its buttons stayed in the panel, so
            // one button from each side is checked as well.
            EXPECT_LE(RectOf("Daily").x + RectOf("Daily").width, column) << c.name;
            EXPECT_GE(RectOf("Undo").x, column + 540.0F) << c.name;
        } else {
            EXPECT_FLOAT_EQ(top.y, 0.0F) << c.name;
            EXPECT_FLOAT_EQ(top.width, 540.0F) << c.name;
            EXPECT_FLOAT_EQ(bottom.y + bottom.height, screen.y - 60.0F) << c.name;
            EXPECT_FLOAT_EQ(board.y, 120.0F) << c.name;
            // In portrait the board fills what the bars leave, with a gap of 10 above the bottom
            // bar.
            EXPECT_FLOAT_EQ(board.y + board.height, bottom.y - 10.0F) << c.name;
        }
        // A dialog keeps the middle of any screen.
        const engine::Rect card =
            Named("YesNoAlert").GetChild(0).GetChild(0).transform().WorldRect();
        EXPECT_FLOAT_EQ(card.Center().x, screen.x / 2) << c.name;
        EXPECT_FLOAT_EQ(RectOf("Cards").Center().x, screen.x / 2) << c.name << ": the cards too";
        ExpectEveryButtonTappable(c.name);
        // Comes last in the round because it deals numbers onto the board; the next round launches
        // a new engine.
        ExpectAddWorks(c.name);
    }
}

TEST_F(WideScreen, TurningTheWindowToLandscapeAndBackKeepsTheGameAndPutsEverythingBack) {
    LaunchShaped(540, 960);
    // Six rows of one value, so the first two cells are equal neighbours and make a pair.
    Deal(std::vector<int>(9 * 6, 4));
    Tap(0);
    Tap(1);  // a pair cleared: the board is the player's own now
    host->Step();
    const std::vector<int> values = Values();
    std::vector<std::pair<std::string, engine::Rect>> portrait;
    // Records name and place of the visited objects in walking order. Names can repeat, so the
    // position in this list is what identifies an object later.
    for (engine::GameObject* root : host->world().Roots()) {
        root->VisitDepthFirst(true, [&portrait](const engine::GameObject& o) {
            portrait.emplace_back(o.name(), o.transform().WorldRect());
            return true;
        });
    }

    Resize(1920, 1080);
    EXPECT_TRUE(scenes::ScreenLayout::IsWide(ScreenSize()));
    // The values still hold the cleared pair, so a board dealt anew during the resize would show
    // up here.
    EXPECT_EQ(Values(), values) << "the same board, not a new one";
    ExpectEveryButtonTappable("turned to landscape");
    ExpectAddWorks("turned to landscape");
    // Read again because the add button has just dealt more numbers, and these too must survive
    // the turn back.
    const std::vector<int> added = Values();

    Resize(540, 960);
    EXPECT_EQ(Values(), added);
    // Counts along with the second walk, so an object is compared with the entry at the same place
    // in the first one.
    std::size_t at = 0;
    for (engine::GameObject* root : host->world().Roots()) {
        root->VisitDepthFirst(true, [&](const engine::GameObject& o) {
            // Tiles are bound to rows as the board scrolls and grows; the rest is the design's.
            if (at < portrait.size() && portrait[at].first == o.name() && o.name() != "Cell" &&
                o.name() != "Grid" && o.name() != "DynamicScore") {
                const engine::Rect before = portrait[at].second;
                const engine::Rect now = o.transform().WorldRect();
                // Compared exactly, with no tolerance: going to landscape and back must leave no
                // drift, however small.
                EXPECT_TRUE(before == now) << o.name() << " moved: " << before.x << "," << before.y
                                           << " -> " << now.x << "," << now.y;
            }
            // Moves on for the skipped objects too, or the two lists would slip out of step.
            ++at;
            return true;
        });
    }
}

TEST_F(WideScreen, ALargerUiScaleGrowsTheBarsAndDialogsAndWrapsWhatNoLongerFitsARow) {
    for (const int percent : {150, 200}) {
        struct Shape {
            const char* name;
            double width;
            double height;
        };
        // The barely wide one has narrow panels, which stack their buttons in one tall column.
        for (const Shape shape : {Shape{"portrait", 540, 960}, Shape{"wide", 1280, 720},
                                  Shape{"barely wide", 1001, 1000}}) {
            // The display's own sides are enough here: 1001x1000 is wide by a single pixel. Its
            // logical width of 961 leaves panels of only 210.5.
            const bool wide = shape.width > shape.height;
            const std::string where = std::to_string(percent) + "% " + shape.name;
            // Each shape gets a fresh engine with the scale already stored; changing it while
            // playing is covered by the next test.
            LaunchShaped(shape.width, shape.height, percent);
            // The bound is 93.6, well under the 117 that a button of 78 would have at 150%, so it
            // proves growth without fixing the exact size.
            EXPECT_GT(RectOf("Add").width, 78.0F * 1.2F) << where << ": the buttons grew";
            if (!wide) {
                // Both buttons belong to the bottom bar. A distance of more than 78 between their
                // tops puts them in different rows.
                EXPECT_GT(RectOf("Undo").y, RectOf("Restart").y + 78.0F)
                    << where << ": the bottom bar wrapped into a second row";
                // A bar of several rows takes its height from the board, which must still keep at
                // least 240.
                EXPECT_GE(RectOf("Viewport").height, 240.0F) << where << ": the board keeps a view";
            }
            const engine::Rect card =
                Named("YesNoAlert").GetChild(0).GetChild(0).transform().WorldRect();
            EXPECT_GT(card.width, 460.0F) << where << ": the dialog grew";
            // Growing with the scale has a limit: the card may not pass an edge of the screen on
            // either axis.
            EXPECT_TRUE(card.x >= 0.0F && card.x + card.width <= ScreenSize().x && card.y >= 0.0F &&
                        card.y + card.height <= ScreenSize().y)
                << where << ": the dialog stays on screen";
            ExpectEveryButtonTappable(where);
            ExpectAddWorks(where);
        }
    }
}

TEST_F(WideScreen, ANewScaleOrAButtonShownIsLaidOutAtOnceAndTheDesignScaleIsTheDesignAgain) {
    LaunchShaped(540, 960);
    // The gear stands in for any button that its wiring shows only later.
    Named("Settings").SetActive(false);
    // Lets the bar settle without the gear before the reference size is taken.
    host->Step();
    const engine::Rect add = RectOf("Add");
    // Changed through the settings while the scene runs; one step must be enough for the new
    // layout.
    numbers::PlayerSettings::SetUiScale(175);
    host->Step();
    EXPECT_GT(RectOf("Add").width, add.width * 1.5F);
    ExpectEveryButtonTappable("175%");
    // A button its wiring shows later gets room of its own, here and in a side panel.
    Named("Settings").SetActive(true);
    // The button count changed but the scale did not, so showing the button has to start a new
    // layout by itself.
    host->Step();
    ExpectEveryButtonTappable("175% with settings");
    // Turns to landscape with the scale and the extra button kept, which puts the most content
    // into the side panels.
    Resize(1280, 720);
    ExpectEveryButtonTappable("175% wide with settings");
    Resize(540, 960);
    // Hidden again because the reference was measured without it; with one button more the bar
    // could differ even at 100%.
    Named("Settings").SetActive(false);
    numbers::PlayerSettings::SetUiScale(100);
    host->Step();
    // The exact rectangle from before must come back, so the sizes have to be computed from the
    // design and not from the last scaled layout.
    EXPECT_TRUE(RectOf("Add") == add);
    // The design's own numbers for a 540x960 screen: the bar at 790 and, from 120 down, a board
    // view of 660.
    EXPECT_FLOAT_EQ(RectOf("BottomBar").y, 790.0F);
    EXPECT_FLOAT_EQ(RectOf("Viewport").height, 660.0F);
}

}  // namespace
