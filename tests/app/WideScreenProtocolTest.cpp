/*
 * Runs one script through the headless program, then checks its replies by their position in the
 * command list. The helpers build the resize command and read buttons and tile values out of a
 * state reply. The test takes a state before the turn, after it, after add, after turning back and
 * after undo, so each step is judged against an earlier one. The script ends with two sizes that
 * must be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// A window turned from portrait to landscape and back while playing, through the headless
// program: the state says where each button now is, and a press lands there.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;

std::string Resize(int width, int height) {
    return Json{{"cmd", "resize"}, {"width", width}, {"height", height}}.dump();
}

// Three full rows of nine with no zero among them, so add has 27 digits to copy and the count goes
// from 27 to 54.
const std::vector<int> kWideBoard = {2, 5, 7, 3, 5, 4, 7, 6, 8,  //
                                     3, 2, 5, 8, 7, 5, 4, 2, 9,  //
                                     8, 4, 2, 9, 8, 4, 1, 4, 7};

// The result points into the reply, so the run that holds the replies must outlive it.
const Json& StateOf(const Json& reply) {
    return reply["state"];
}

// Every bar button is whole on the screen the state reports.
void ExpectButtonsOnScreen(const Json& state, const std::string& where) {
    const double width = state["screen"]["width"].get<double>();
    const double height = state["screen"]["height"].get<double>();
    for (const char* name :
         {"restart", "add", "tip", "bomb", "clear", "undo", "daily", "screen:achievements"}) {
        const Json& b = state["buttons"][name];
        const double x = b["x"].get<double>();
        const double y = b["y"].get<double>();
        const double halfWidth = b["width"].get<double>() / 2;
        const double halfHeight = b["height"].get<double>() / 2;
        EXPECT_TRUE(b["visible"].get<bool>()) << where << ": " << name;
        // The reported x and y are the button's middle, so half its size is taken off each side.
        // Touching an edge passes: a button 100 wide at x 50 spans 0 to 100.
        EXPECT_TRUE(x - halfWidth >= 0 && x + halfWidth <= width && y - halfHeight >= 0 &&
                    y + halfHeight <= height)
            << where << ": " << name << " " << b.dump();
    }
}

std::vector<int> LiveValues(const Json& state) {
    std::vector<int> values;
    for (const Json& cell : state["board"]) {
        values.push_back(cell["value"].get<int>());
    }
    return values;
}

TEST(WideScreenProtocol, TurningToLandscapeAndBackKeepsTheBoardAndPressesFindTheMovedButtons) {
    const testing_support::TempDir dir;
    const Json prefs = {{"Tutorial", 1},
                        {"LevelsReload", 2},
                        {"LastGrid", testing_support::protocol::SavedBoard(kWideBoard)},
                        {"BonusUndo", 1}};
    // Replies are looked up by index below, so a command added or moved here shifts those numbers.
    const auto run = testing_support::protocol::RunScript(
        dir.path(),
        {kState, Resize(1280, 720), kState, Press("add"), kState, Resize(540, 960), kState,
         Press("undo"), Advance(0.5), kState, Resize(0, 720), Resize(1280, 9000)},
        prefs);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.replies.size(), 12U);
    // The last two replies are left out because those resizes must fail.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(run.replies[i].value("ok", false)) << run.replies[i].dump();
    }
    const Json& portrait = StateOf(run.replies[0]);
    EXPECT_FALSE(portrait["screen"]["wide"].get<bool>());
    EXPECT_EQ(portrait["screen"]["width"], 540);

    // The height is scaled to 960 and the width follows: 1280 * 960 / 720 = 1706.67, rounded to
    // 1707.
    EXPECT_EQ(run.replies[1]["width"], 1707);
    EXPECT_EQ(run.replies[1]["height"], 960);
    const Json& wide = StateOf(run.replies[2]);
    EXPECT_TRUE(wide["screen"]["wide"].get<bool>());
    EXPECT_EQ(LiveValues(wide), kWideBoard) << "the same game, laid out again";
    ExpectButtonsOnScreen(wide, "landscape");
    // The portrait width of 540 stays in the middle, which leaves 583.5 on each side; the right
    // panel starts at 1123.5.
    const double column = (1707.0 - 540.0) / 2;
    EXPECT_GT(wide["buttons"]["add"]["x"].get<double>(), column + 540) << "in the right panel";
    EXPECT_LT(wide["buttons"]["daily"]["x"].get<double>(), column) << "in the left panel";
    EXPECT_NE(wide["buttons"]["add"]["y"], portrait["buttons"]["add"]["y"]);

    EXPECT_EQ(StateOf(run.replies[4])["cells"], 54) << "the moved add button took the press";
    const Json& back = StateOf(run.replies[6]);
    EXPECT_FALSE(back["screen"]["wide"].get<bool>());
    // This compares whole button entries, so any other field reported for a button must match too,
    // not just its place.
    EXPECT_EQ(back["buttons"], portrait["buttons"]) << "every button back where it was";
    ExpectButtonsOnScreen(back, "portrait again");
    EXPECT_EQ(StateOf(run.replies[9])["cells"], 27) << "undo pressed where it is now";

    EXPECT_FALSE(run.replies[10].value("ok", true)) << "a display has sides";
    EXPECT_FALSE(run.replies[11].value("ok", true)) << "within reason";
}

}  // namespace
