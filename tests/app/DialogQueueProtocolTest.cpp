#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// Two yes/no questions from different callers, one on screen and one arriving, played through
// the headless program: the one that arrives waits its turn and never takes over the other.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

constexpr int kRows = 7;
// Each row is eight 1s and a cleared cell: four pairs and the row's removal bring 170 points,
// so the sixth row takes the achievement bar past its 1,000-point step with a row to spare.
constexpr int kRowsToTheStep = 6;

std::vector<int> Board() {
    std::vector<int> values;
    for (int row = 0; row < kRows; ++row) {
        values.insert(values.end(), {1, 1, 1, 1, 1, 1, 1, 1, 0});
    }
    return values;
}

// The emptied row goes at once, so each next row starts at position 0.
void ClearTheFirstRow(std::vector<std::string>& script) {
    for (int p = 0; p < 8; p += 2) {
        script.push_back(Tap(p));
        script.push_back(Tap(p + 1));
    }
}

int Boosters(const Json& state) {
    int total = 0;
    for (const auto& [name, booster] : state["boosters"].items()) {
        total += booster["count"].get<int>();
    }
    return total;
}

TEST(DialogQueueProtocol, TheAchievementQuestionWaitsBehindTheRestartQuestionAndAnswersNothing) {
    std::vector<std::string> script;
    for (int row = 0; row < kRowsToTheStep; ++row) {
        ClearTheFirstRow(script);
        if (row + 1 < kRowsToTheStep) {
            script.push_back(Advance(1.0));  // the row fades and the rest slides up
        }
    }
    script.push_back(Press("restart"));  // at once, before the bar has filled
    script.push_back(kState);
    const std::size_t asked = script.size() - 1;
    script.push_back(Advance(2.0));  // the bar fills and reaches its step meanwhile
    script.push_back(kState);
    const std::size_t later = script.size() - 1;
    script.push_back(Press("yes"));
    script.push_back(Advance(1.0));
    script.push_back(kState);
    const std::size_t restarted = script.size() - 1;
    script.push_back(Press("no"));
    script.push_back(Advance(0.5));
    script.push_back(kState);
    const std::size_t taken = script.size() - 1;

    testing_support::TempDir dir;
    const auto run = testing_support::protocol::RunScript(
        dir.path(), script,
        Json{{"Tutorial", 1},
             {"LevelsReload", 2},
             {"LastGrid", testing_support::protocol::SavedBoard(Board())}});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.replies.size(), script.size());
    for (const Json& reply : run.replies) {
        EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
    }

    const Json& question = run.replies[asked]["state"];
    ASSERT_EQ(question["alerts"]["yesno"]["main"], "Start this level again?");
    EXPECT_EQ(question["cells"], 9) << "one row left on the board";

    const Json& waited = run.replies[later]["state"];
    EXPECT_EQ(waited["alerts"]["yesno"]["main"], "Start this level again?")
        << "the achievement question must not take over the restart question";
    EXPECT_EQ(waited["alerts"]["yesno"]["yes"], "Yes, restart");
    EXPECT_EQ(waited["alerts"]["yesno"]["yesInteractable"], true)
        << "the waiting question's caller set its own buttons, not these";

    const Json& after = run.replies[restarted]["state"];
    EXPECT_EQ(after["cells"], 27) << "yes restarted the level";
    EXPECT_EQ(after["alerts"]["yesno"]["shown"], true) << "then the achievement question opened";
    EXPECT_EQ(after["alerts"]["yesno"]["main"], "Achievement unlocked!");
    EXPECT_EQ(Boosters(after), Boosters(question)) << "restarting granted nothing";

    const Json& end = run.replies[taken]["state"];
    EXPECT_EQ(end["alerts"]["yesno"]["shown"], false);
    EXPECT_EQ(end["cells"], 27) << "its answer did not restart the level again";
    EXPECT_EQ(Boosters(end), Boosters(question) + 1) << "the step's one booster, once";
}

}  // namespace
