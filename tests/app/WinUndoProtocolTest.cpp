#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// A won level is paid once. Between the move that empties the board and the next board, the
// player can still press add (the last row is fading) or leave the game; neither may leave the
// emptied board in the undo history, where an undo on the next level would bring it back and
// the next move would win it a second time.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

const std::string kPause = R"({"cmd":"app","event":"pause"})";
const std::string kResume = R"({"cmd":"app","event":"resume"})";

Json RunOnePairLevel(const testing_support::TempDir& dir,
                     const std::vector<std::string>& commands) {
    const Json prefs = {{"Tutorial", 1},
                        {"LevelsReload", 2},
                        {"LastGrid", testing_support::protocol::SavedBoard({3, 7})}};
    const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.replies.size(), commands.size());
    for (const Json& reply : run.replies) {
        EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
    }
    return run.replies.empty() ? Json{} : run.replies.back();
}

long LevelCompleteEvents(const Json& state) {
    const Json& events = state["analytics"];
    return std::count_if(events.begin(), events.end(),
                         [](const Json& e) { return e["id"] == "LevelComplete"; });
}

struct EmptiedBoardCase {
    const char* name;
    std::string betweenWinAndDialog;  // what the player does while the last row fades
};

void PrintTo(const EmptiedBoardCase& c, std::ostream* out) {
    *out << c.name;
}

class WinUndoProtocol : public testing::TestWithParam<EmptiedBoardCase> {
  protected:
    testing_support::TempDir dir;
};

TEST_P(WinUndoProtocol, AnUndoOnTheNextLevelNeverBringsBackTheWonBoard) {
    std::vector<std::string> commands = {Tap(0), Tap(1)};
    commands.push_back(GetParam().betweenWinAndDialog);
    if (GetParam().betweenWinAndDialog == kPause) {
        commands.push_back(kResume);
    }
    for (const std::string& c : {Advance(2), Press("message"), Advance(2), Press("undo"),
                                 Advance(2), Press("add"), kState}) {
        commands.push_back(c);
    }
    const Json reply = RunOnePairLevel(dir, commands);
    ASSERT_TRUE(reply.contains("state")) << reply.dump();
    const Json& state = reply["state"];

    EXPECT_EQ(state["score"], 30 + 50 + 500) << "the pair, its row and one won level";
    EXPECT_EQ(state["prefs"]["LevelsComplete"], 1);
    EXPECT_EQ(LevelCompleteEvents(state), 1);
    for (const char* booster : {"Tip", "Bomb", "Clear", "Undo"}) {
        EXPECT_EQ(state["boosters"][booster]["count"], 1)
            << booster << ": one of each for one win, and the undo had nothing to undo";
    }
    EXPECT_EQ(state["cells"], 54) << "the next level's 27 digits and the 27 added to them";
    EXPECT_EQ(state["snapshots"], 2) << "the next board and the add, nothing of the level before";
    EXPECT_FALSE(state["alerts"]["message"]["shown"]) << "no second won-level dialog";
}

INSTANTIATE_TEST_SUITE_P(
    EmptiedBoard, WinUndoProtocol,
    testing::Values(EmptiedBoardCase{"AddPressedWhileTheLastRowFades", Press("add")},
                    EmptiedBoardCase{"PausedWhileTheLastRowFades", kPause}),
    [](const testing::TestParamInfo<EmptiedBoardCase>& run) { return run.param.name; });

// A pause after the win stores the board it leaves, an empty one, as a board text; the next
// launch takes that as no saved board and deals a fresh level.
TEST(WinPauseProtocol, APauseAfterAWinStoresAnEmptyBoardTextThatTheNextLaunchIgnores) {
    const testing_support::TempDir dir;
    const Json paused = RunOnePairLevel(dir, {Tap(0), Tap(1), Advance(2), kPause, kState});
    ASSERT_TRUE(paused.contains("state")) << paused.dump();
    EXPECT_EQ(paused["state"]["prefs"]["LastGrid"], std::string(R"({"Grid":[]})"));
    EXPECT_EQ(paused["state"]["snapshots"], 0) << "the emptied board is no snapshot";

    const auto relaunch = testing_support::protocol::RunScript(dir.path(), {kState});
    ASSERT_EQ(relaunch.status, 0);
    ASSERT_EQ(relaunch.replies.size(), 1U);
    const Json& state = relaunch.replies[0]["state"];
    EXPECT_EQ(state["cells"], 27) << "a fresh level";
    EXPECT_EQ(state["score"], 30 + 50 + 500);
    EXPECT_EQ(state["prefs"]["LevelsComplete"], 1) << "the win is not counted again";
}

}  // namespace
