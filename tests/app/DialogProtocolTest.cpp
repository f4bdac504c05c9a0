#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

// Dialogs pressed like a person, through the headless program: a press is a finger down in one
// frame and up in the next, so two presses in a row land 2 frames (1/60 s) apart, well inside the
// 0.12 s a panel takes to close.

namespace {

using Json = nlohmann::json;

class DialogProtocol : public testing::Test {
  protected:
    // A returning player whose saved board is one row, 1 and 9: one pair wins the level.
    std::vector<Json> Run(const std::vector<std::string>& commands) {
        const Json prefs = {{"Tutorial", 1},
                            {"LevelsReload", 2},
                            {"LastGrid", testing_support::protocol::SavedBoard({1, 9})}};
        std::ofstream(dir.path() / "prefs.json") << prefs.dump();
        {
            std::ofstream script(dir.path() / "script.jsonl");
            for (const auto& c : commands) {
                script << c << '\n';
            }
        }
        const auto run = testing_support::RunNumbers(
            "--headless --seed 3 --now 2026-12-23T10:00:00 --data-dir " +
                (dir.path() / "data").string() + " --prefs " +
                (dir.path() / "prefs.json").string() + " --script " +
                (dir.path() / "script.jsonl").string(),
            false);
        EXPECT_EQ(run.status, 0);
        std::vector<Json> replies;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            replies.push_back(Json::parse(line, nullptr, false));
            EXPECT_EQ(replies.back()["ok"], true) << line;
        }
        EXPECT_EQ(replies.size(), commands.size());
        return replies;
    }

    static bool Visible(const Json& reply, const std::string& button) {
        return reply["state"]["buttons"][button]["visible"] == true;
    }

    static int Stored(const Json& reply, const std::string& key) {
        return reply["state"]["prefs"].value(key, -1);
    }

    static inline const std::string kState = R"({"cmd":"state"})";
    static inline const std::string kWinTheLevel[] = {R"({"cmd":"tap","index":0})",
                                                      R"({"cmd":"tap","index":1})"};
    testing_support::TempDir dir;
};

using testing_support::protocol::Advance;
using testing_support::protocol::Press;

TEST_F(DialogProtocol, ADoubleTapOnNextLevelDealsOneBoardAndPaysOnce) {
    const auto replies = Run({kWinTheLevel[0], kWinTheLevel[1], Advance(1.5), kState,
                              Press("message"), Press("message"), Advance(1.0), kState});
    ASSERT_EQ(replies.size(), 8U);
    const Json& won = replies[3];
    ASSERT_TRUE(Visible(won, "message")) << "the won-level dialog";
    EXPECT_EQ(won["state"]["score"], 30 + 50 + 500) << "the win pays with the move that made it";
    const Json& after = replies[7];
    EXPECT_FALSE(Visible(after, "message"));
    EXPECT_EQ(after["state"]["cells"], 27);
    EXPECT_EQ(after["state"]["score"], 30 + 50 + 500) << "the reward was paid once";
    EXPECT_EQ(Stored(after, "LevelsReload"), Stored(won, "LevelsReload") + 1)
        << "one board was dealt";
}

// A second "no" while the restart dialog closes must not close the next restart dialog, whose
// "yes" then restarts once.
TEST_F(DialogProtocol, AStrayNoDoesNotCloseTheNextRestartDialog) {
    const auto replies =
        Run({Press("restart"), Advance(0.3), Press("no"), Press("no"), Advance(0.5), kState,
             Press("restart"), Advance(0.5), kState, Press("yes"), Advance(0.5), kState});
    ASSERT_EQ(replies.size(), 12U);
    const Json& closed = replies[5];
    EXPECT_FALSE(Visible(closed, "yes"));
    EXPECT_EQ(closed["state"]["cells"], 2) << "no kept the board";
    const Json& asking = replies[8];
    EXPECT_TRUE(Visible(asking, "yes")) << "the next restart dialog stays open";
    const Json& restarted = replies[11];
    EXPECT_FALSE(Visible(restarted, "yes"));
    EXPECT_EQ(restarted["state"]["cells"], 27);
    EXPECT_EQ(Stored(restarted, "LevelsReload"), Stored(asking, "LevelsReload") + 1)
        << "yes restarted once";
}

// Restart pressed while the last row still fades: the restart dialog is answered first, and the
// won-level dialog comes only once it has closed, never under it.
TEST_F(DialogProtocol, RestartDuringTheLastFadeAsksNothingAndTheWinComesAlone) {
    const auto replies = Run({kWinTheLevel[0], kWinTheLevel[1], Press("restart"), kState,
                              Advance(1.5), kState, Press("message"), Advance(0.5), kState});
    ASSERT_EQ(replies.size(), 9U);
    const Json& pressed = replies[3];
    EXPECT_EQ(pressed["state"]["cells"], 0) << "the level is won while its row fades";
    EXPECT_FALSE(Visible(pressed, "yes")) << "an emptied board has nothing to restart";
    const Json& won = replies[5];
    EXPECT_TRUE(Visible(won, "message"));
    EXPECT_FALSE(Visible(won, "yes"));
    const Json& next = replies[8];
    EXPECT_FALSE(Visible(next, "message"));
    EXPECT_EQ(next["state"]["cells"], 27);
    EXPECT_EQ(next["state"]["score"], 30 + 50 + 500);
}

}  // namespace
