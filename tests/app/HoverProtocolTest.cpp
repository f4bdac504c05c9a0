#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The mouse resting over the board, through the headless program: the tile under it shows the
// hover look only where a click would act.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

std::string HoverTile(int index) {
    return Json{{"cmd", "hover"}, {"index", index}}.dump();
}
std::string HoverButton(const std::string& name) {
    return Json{{"cmd", "hover"}, {"button", name}}.dump();
}
const std::string kMouseLeaves = R"({"cmd":"hover"})";

// A returning player's board whose fifth cell is cleared.
Json HoverBoardPlayer() {
    return {{"Tutorial", 1},
            {"LevelsReload", 2},
            {"LastGrid", testing_support::protocol::SavedBoard({2, 5, 7, 3, 0, 4, 7, 6, 8,  //
                                                                3, 2, 5, 8, 7, 5, 4, 2, 9,  //
                                                                8, 4, 2, 9, 8, 4, 1, 4, 7})}};
}

TEST(HoverProtocol, OnlyATileAClickWouldReachShowsTheHover) {
    testing_support::TempDir dir;
    const std::vector<std::string> script = {
        Advance(0.5),
        HoverTile(2),            // 1: a live tile
        HoverTile(4),            // 2: a cleared one takes no tap
        HoverButton("add"),      // 3: off the board
        kMouseLeaves,            // 4: the mouse left the window
        HoverTile(20),           // 5
        Tap(3),                  // 6: a finger elsewhere leaves the mouse where it rests
        HoverTile(20),           // 7
        Press("restart"),        // 8: its question covers the board
        Advance(0.5),            // 9
        HoverTile(20),           // 10
        Press("no"),             // 11
        Advance(0.5),            // 12
        HoverTile(20),           // 13: the board is the mouse's again
        HoverTile(99),           // 14
        HoverButton("nothing"),  // 15
        R"({"cmd":"hover","index":1,"button":"add"})",  // 16
    };
    const auto run = testing_support::protocol::RunScript(dir.path(), script, HoverBoardPlayer());
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.replies.size(), script.size());
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(run.replies[i].value("ok", false), true) << i << ": " << run.replies[i].dump();
    }
    const auto hovered = [&](std::size_t i) { return run.replies[i]["hovered"]; };
    EXPECT_EQ(hovered(1), 2);
    EXPECT_EQ(hovered(2), nullptr) << "a cleared tile";
    EXPECT_EQ(hovered(3), nullptr) << "a button";
    EXPECT_EQ(hovered(4), nullptr) << "no mouse";
    EXPECT_EQ(hovered(5), 20);
    EXPECT_EQ(hovered(7), 20);
    EXPECT_EQ(hovered(10), nullptr) << "under the restart question";
    EXPECT_EQ(hovered(13), 20);
    for (std::size_t i = 14; i < script.size(); ++i) {
        EXPECT_EQ(run.replies[i].value("ok", true), false) << script[i];
        EXPECT_FALSE(run.replies[i].value("error", "").empty()) << script[i];
    }
}

}  // namespace
