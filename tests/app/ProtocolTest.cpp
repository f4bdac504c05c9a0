#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;

// Runs a script against the headless game and returns the replies, one per command.
class Protocol : public testing::Test {
  protected:
    std::vector<Json> Run(const std::vector<std::string>& commands, const Json& prefs = Json()) {
        {
            std::ofstream script(dir.path() / "script.jsonl");
            for (const auto& c : commands) {
                script << c << '\n';
            }
        }
        std::string args = "--headless --seed 3 --now 2026-12-23T10:00:00 --data-dir " +
                           (dir.path() / "data").string() + " --script " +
                           (dir.path() / "script.jsonl").string();
        if (!prefs.is_null()) {
            std::ofstream(dir.path() / "prefs.json") << prefs.dump();
            args += " --prefs " + (dir.path() / "prefs.json").string();
        }
        const auto run = testing_support::RunNumbers(args, false);
        status = run.status;
        std::vector<Json> replies;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            replies.push_back(Json::parse(line, nullptr, false));
        }
        return replies;
    }

    static std::string Board(const std::vector<int>& values) {
        Json grid = Json::array();
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int v = values[i];
            grid.push_back({{"_weight", v == 0 ? 5 : v},
                            {"_value", v == 0 ? -1 : v},
                            {"_currentIndex", i},
                            {"_cellView", {{"instanceID", 0}}}});
        }
        return Json{{"Grid", grid}}.dump();
    }

    static Json Returning(const std::vector<int>& board) {
        return {{"Tutorial", 1}, {"LevelsReload", 2}, {"LastGrid", Board(board)}};
    }

    testing_support::TempDir dir;
    int status = -1;
};

TEST_F(Protocol, APairClearsAndScores) {
    const auto replies = Run({R"({"cmd":"tap","index":0})", R"({"cmd":"tap","index":1})",
                              R"({"cmd":"advance","seconds":2})", R"({"cmd":"state"})"},
                             Returning({3, 7, 4, 4, 2, 1, 8, 6, 9}));
    ASSERT_EQ(replies.size(), 4U);
    EXPECT_EQ(status, 0);
    for (const Json& r : replies) {
        EXPECT_EQ(r["ok"], true) << r.dump();
    }
    const Json& state = replies[3]["state"];
    EXPECT_EQ(state["board"][0]["value"], -1);
    EXPECT_EQ(state["board"][1]["value"], -1);
    EXPECT_EQ(state["board"][1]["interactable"], false);
    EXPECT_EQ(state["board"][2]["value"], 4);
    EXPECT_EQ(state["score"], 30);
    EXPECT_EQ(state["shownScore"], 30);
    EXPECT_EQ(state["snapshots"], 2) << "the restored board and the pair";
    EXPECT_EQ(state["sounds"][0], "Music");
    EXPECT_NE(std::find(state["sounds"].begin(), state["sounds"].end(), "CollectPair"),
              state["sounds"].end());
}

TEST_F(Protocol, AddingNumbersAndARemovedRow) {
    const auto replies = Run(
        {R"({"cmd":"press","button":"add"})", R"({"cmd":"state"})", R"({"cmd":"tap","index":0})",
         R"({"cmd":"tap","index":8})", R"({"cmd":"advance","seconds":1.5})", R"({"cmd":"state"})"},
        Returning({6, 0, 0, 0, 0, 0, 0, 0, 4, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
    ASSERT_EQ(replies.size(), 6U);
    const Json& added = replies[1]["state"];
    EXPECT_EQ(added["cells"], 18 + 11);
    EXPECT_EQ(added["rows"], 4);
    const Json& after = replies[5]["state"];
    EXPECT_EQ(after["cells"], 29 - 9) << "row 0 emptied and went";
    EXPECT_EQ(after["score"], 80);
    EXPECT_EQ(after["board"][0]["value"], 1);
    EXPECT_EQ(after["board"][0]["index"], 0);
    EXPECT_NE(std::find(after["sounds"].begin(), after["sounds"].end(), "DeleteLine"),
              after["sounds"].end());
}

TEST_F(Protocol, QuitSavesAndTheNextLaunchRestores) {
    const auto first = Run({R"({"cmd":"tap","index":0})", R"({"cmd":"tap","index":1})",
                            R"({"cmd":"app","event":"quit"})", R"({"cmd":"state"})"},
                           Returning({5, 5, 3, 2, 9}));
    ASSERT_EQ(first.size(), 3U) << "nothing is read after quit";
    EXPECT_EQ(first[2]["ok"], true);
    EXPECT_EQ(status, 0);
    const auto second = Run({R"({"cmd":"state"})"});
    ASSERT_EQ(second.size(), 1U);
    const Json& state = second[0]["state"];
    EXPECT_EQ(state["cells"], 5);
    EXPECT_EQ(state["board"][0]["value"], -1);
    EXPECT_EQ(state["board"][1]["value"], -1);
    EXPECT_EQ(state["board"][2]["value"], 3);
    EXPECT_EQ(state["snapshots"], 1);
}

TEST_F(Protocol, BadCommandsAreAnsweredAndNeverCrash) {
    const auto replies =
        Run({"not json", "[1]", R"({"cmd":"fly"})", R"({"nocmd":1})",
             R"({"cmd":"tap","index":999})", R"({"cmd":"tap","index":"x"})",
             R"({"cmd":"press","button":"nothing"})", R"({"cmd":"press","button":"yes"})",
             R"({"cmd":"advance","seconds":-1})", R"({"cmd":"clock","set":"tomorrow"})",
             R"({"cmd":"app","event":"x"})", R"({"cmd":"state"})"},
            Returning({1, 9}));
    ASSERT_EQ(replies.size(), 12U);
    const char* errors[] = {"malformed command: one JSON object a line",
                            "malformed command: one JSON object a line",
                            "unknown command fly",
                            "\"cmd\" is missing",
                            "there is no tile at position 999",
                            "a board position is a whole number",
                            "unknown button nothing",
                            "the button yes is hidden",
                            "seconds out of range",
                            "\"set\" takes YYYY-MM-DDTHH:MM:SS",
                            "app takes blur, focus, pause, resume or quit"};
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(replies[i]["ok"], false) << i;
        EXPECT_EQ(replies[i]["error"], errors[i]) << i;
    }
    EXPECT_EQ(replies[11]["ok"], true);
}

TEST_F(Protocol, TheRestartDialogIsPressedLikeAPerson) {
    const auto replies =
        Run({R"({"cmd":"press","button":"restart"})", R"({"cmd":"state"})",
             R"({"cmd":"press","button":"restart"})", R"({"cmd":"press","button":"yes"})",
             R"({"cmd":"advance","seconds":0.5})", R"({"cmd":"state"})"},
            Returning({1, 9, 4}));
    ASSERT_EQ(replies.size(), 6U);
    const Json& asking = replies[1]["state"];
    EXPECT_EQ(asking["buttons"]["yes"]["visible"], true);
    EXPECT_EQ(asking["cells"], 3);
    EXPECT_EQ(replies[2]["ok"], true)
        << "pressing under the dialog reaches nothing, as for a person";
    const Json& after = replies[5]["state"];
    EXPECT_EQ(after["cells"], 27) << "a new board";
    EXPECT_EQ(after["buttons"]["yes"]["visible"], false);
}

}  // namespace

namespace {

TEST(QuitSignal, ATerminatedGameSavesAndExitsCleanly) {
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    // The game waits for commands that never come; SIGTERM must end it the normal way.
    // The game reads its commands from a pipe whose writer never writes; once the game is up
    // (its store file exists, so the signals are handled), SIGTERM must end it, long before the
    // writer gives up.
    const std::string fifo = (dir.path() / "in").string();
    const std::string script =
        "mkfifo " + fifo + "; sleep 20 > " + fifo + " 2>/dev/null & w=$!; " +
        std::string(NUMBERS_BINARY) + " --headless --script " + fifo + " --data-dir " + data +
        " 2>/dev/null >/dev/null & pid=$!; i=0; while [ ! -e " + data +
        "/prefs.db ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done; sleep 0.3; "
        "kill -TERM $pid; wait $pid; s=$?; kill $w; echo $s";
    const auto started = std::chrono::steady_clock::now();
    FILE* pipe = popen(("sh -c '" + script + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[64] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    pclose(pipe);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(buffer), "0\n");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15))
        << "the signal, not the end of input, ended the game";
    std::ofstream(dir.path() / "state.jsonl") << "{\"cmd\":\"state\"}\n";
    const auto after = testing_support::RunNumbers(
        "--headless --data-dir " + data + " --script " + (dir.path() / "state.jsonl").string(),
        false);
    const auto reply = nlohmann::json::parse(after.output, nullptr, false);
    ASSERT_FALSE(reply.is_discarded()) << after.output;
    EXPECT_TRUE(reply["state"]["prefs"].contains("LastGrid"))
        << "the board was saved on the way out";
}

}  // namespace
