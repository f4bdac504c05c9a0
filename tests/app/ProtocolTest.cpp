/*
 * Drives the headless game through its JSON line protocol and checks the replies, the exit status
 * and what a later launch finds in the store. Protocol runs a whole script to its end on the
 * fixture's data folder, so a second Run in a test continues from what the first saved;
 * HostileInput uses the same path for bad bytes, overlong lines and screenshot targets. The
 * QuitSignal tests hold a live process with its input open instead, because the signal has to
 * arrive while the game runs, and then launch it again to look for the saved board.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/io/KeyValueStore.h"
#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;

// Runs a script against the headless game and returns the replies, one per command.
class Protocol : public testing::Test {
  protected:
    // The folder Run hands to the game, so a test can prepare the store before a launch or aim
    // paths and links at it.
    std::filesystem::path Data() const { return dir.path() / "data"; }

    // Writes the commands to a script file, runs the program until it ends and parses each line of
    // output as one reply. The fixed seed and clock make the deals repeatable. With null prefs the
    // option is left out and the game starts from the store as it stands, which is how a test
    // looks at what an earlier Run saved.
    std::vector<Json> Run(const std::vector<std::string>& commands, const Json& prefs = Json()) {
        {
            // The block closes the stream, which flushes the script to disk before the program
            // opens it.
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
            // With exceptions off, a line that is not JSON becomes a discarded value that still
            // takes its place in the list, so the reply count and the indexes stay in step with
            // the output.
            replies.push_back(Json::parse(line, nullptr, false));
        }
        return replies;
    }

    static std::string Board(const std::vector<int>& values) {
        return testing_support::protocol::SavedBoard(values);
    }

    // Prefs of a player whose saved board is the given one, so positions and digits are known to
    // the test. A 0 in the list is an already cleared cell.
    static Json Returning(const std::vector<int>& board) {
        return {{"Tutorial", 1}, {"LevelsReload", 2}, {"LastGrid", Board(board)}};
    }

    testing_support::TempDir dir;
    // Exit status of the latest Run; -1 until one has finished, so a test that forgets to run
    // cannot read it as success.
    int status = -1;
};

TEST_F(Protocol, APairClearsAndScores) {
    // 3 and 7 make ten and lie side by side. The two seconds after the taps let the shown score
    // reach the real one before the state is read.
    const auto replies = Run({R"({"cmd":"tap","index":0})", R"({"cmd":"tap","index":1})",
                              R"({"cmd":"advance","seconds":2})", R"({"cmd":"state"})"},
                             Returning({3, 7, 4, 4, 2, 1, 8, 6, 9}));
    ASSERT_EQ(replies.size(), 4U);
    EXPECT_EQ(status, 0);
    for (const Json& r : replies) {
        EXPECT_EQ(r["ok"], true) << r.dump();
    }
    const Json& state = replies[3]["state"];
    // A cleared tile keeps its cell and reads as -1, so the digits after it keep their positions:
    // the 4 is still at index 2.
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

// A drag left down holds the finger on its last tile: the board is seen mid-drag, and nothing
// else touches the screen until the lift.
TEST_F(Protocol, ADragLeftDownWaitsForItsLift) {
    // The finger goes down in the first command and up in the fourth. The tap between them and the
    // second lift are refused, while reading the state is allowed as it touches nothing. The last
    // command has a string where "lift" takes a boolean, and is refused as well. Refused commands
    // do not change the exit status.
    const auto replies =
        Run({R"({"cmd":"drag","path":[0,1],"lift":false})", R"({"cmd":"tap","index":2})",
             R"({"cmd":"state"})", R"({"cmd":"lift"})", R"({"cmd":"lift"})",
             R"({"cmd":"drag","path":[2],"lift":"no"})"},
            Returning({3, 7, 4, 4, 2, 1, 8, 6, 9}));
    ASSERT_EQ(replies.size(), 6U);
    EXPECT_EQ(replies[0]["ok"], true);
    EXPECT_EQ(replies[1]["ok"], false) << "a tap while the finger is down";
    EXPECT_EQ(replies[2]["state"]["board"][2]["value"], 4);
    EXPECT_EQ(replies[3]["ok"], true);
    EXPECT_EQ(replies[4]["ok"], false) << "nothing left to lift";
    EXPECT_EQ(replies[5]["ok"], false);
    EXPECT_EQ(status, 0);
}

// The log is read by people; a first launch (tutorial and all) adds nothing empty to it.
TEST_F(Protocol, ALaunchLogsNoEmptyLines) {
    // A first launch builds the tutorial board from nothing; a returning player's launch deals
    // twice (the controller's start, then the application start) and logs each deal's digits.
    for (const Json& prefs : {Json(), Json{{"Tutorial", 1}, {"LevelsReload", 1}}}) {
        const auto replies = Run({R"({"cmd":"state"})"}, prefs);
        ASSERT_EQ(replies.size(), 1U);
        for (const Json& line : replies[0]["state"]["log"]) {
            EXPECT_NE(line["text"], "") << line.dump();
        }
        if (!prefs.is_null()) {
            // Besides the ad network's lines, the board's digits.
            int board = 0;
            for (const Json& line : replies[0]["state"]["log"]) {
                const std::string text = line["text"];
                // Counts the texts made of nothing but digits and white space. An empty text would
                // pass this test too, which is why the loop above has to rule those out first.
                board += text.find_first_not_of("0123456789 \t\n") == std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(board, 2) << "the deal, as a grid and as a line";
        }
    }
}

TEST_F(Protocol, AddingNumbersAndARemovedRow) {
    // Row 0 holds 6 and 4 with seven cleared cells between, and row 1 nine digits. Adding copies
    // the 11 digits left to the end: 18 + 11 = 29 cells, which need a fourth row. The 6 and the 4
    // then make ten across the gap, and since that clears the last digits of row 0 the row's 9
    // cells go, leaving 20. The old row 1 moves up, so its 1 is now at index 0.
    const auto replies = Run(
        {R"({"cmd":"press","button":"add"})", R"({"cmd":"state"})", R"({"cmd":"tap","index":0})",
         R"({"cmd":"tap","index":8})", R"({"cmd":"advance","seconds":1.5})", R"({"cmd":"state"})"},
        Returning({6, 0, 0, 0, 0, 0, 0, 0, 4, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
    ASSERT_EQ(replies.size(), 6U);
    const Json& added = replies[1]["state"];
    EXPECT_EQ(added["cells"], 18 + 11);
    EXPECT_EQ(added["rows"], 4);
    EXPECT_EQ(added["tiles"], 18 + 11);
    const Json& after = replies[5]["state"];
    EXPECT_EQ(after["cells"], 29 - 9) << "row 0 emptied and went";
    EXPECT_EQ(after["tiles"], added["tiles"]) << "its tiles went back to the pool, none was made";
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
    // No prefs are passed, so the board can only come from the save made at quit. All five cells
    // return, the two cleared ones still as -1.
    const auto second = Run({R"({"cmd":"state"})"});
    ASSERT_EQ(second.size(), 1U);
    const Json& state = second[0]["state"];
    EXPECT_EQ(state["cells"], 5);
    EXPECT_EQ(state["board"][0]["value"], -1);
    EXPECT_EQ(state["board"][1]["value"], -1);
    EXPECT_EQ(state["board"][2]["value"], 3);
    // The count begins again with the restored board; the step of the earlier run's pair is not
    // carried over.
    EXPECT_EQ(state["snapshots"], 1);
}

TEST_F(Protocol, BadCommandsAreAnsweredAndNeverCrash) {
    // One position and 1000 more make 1001, the shortest path that breaks the limit of 1000.
    std::string longPath = "0";
    for (int i = 0; i < 1000; ++i) {
        longPath += ",1";
    }
    const auto replies = Run(
        {"not json", "[1]", R"({"cmd":"fly"})", R"({"nocmd":1})", R"({"cmd":"tap","index":999})",
         R"({"cmd":"tap","index":"x"})", R"({"cmd":"press","button":"nothing"})",
         R"({"cmd":"press","button":"yes"})", R"({"cmd":"advance","seconds":-1})",
         R"({"cmd":"clock","set":"tomorrow"})", R"({"cmd":"app","event":"x"})",
         // A line of brackets would cost memory in proportion before the parser refused it.
         R"({"cmd":"state","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         R"({"cmd":"drag","path":[)" + longPath + "]}", R"({"cmd":"state"})"},
        Returning({1, 9}));
    ASSERT_EQ(replies.size(), 14U);
    // In the order of the commands above, whose index each error shares; a new bad command needs
    // its text at the same place here. The state command at the end has no entry, because it must
    // succeed and so prove the game still plays after 13 refusals.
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
                            "app takes blur, focus, pause, resume or quit",
                            "malformed command: nested deeper than 16 levels",
                            "a drag passes at most 1000 positions"};
    for (std::size_t i = 0; i < std::size(errors); ++i) {
        EXPECT_EQ(replies[i]["ok"], false) << i;
        EXPECT_EQ(replies[i]["error"], errors[i]) << i;
    }
    EXPECT_EQ(replies.back()["ok"], true);
}

TEST_F(Protocol, TheRestartDialogIsPressedLikeAPerson) {
    // Asking changes nothing: the three cells are still there while the dialog is open. The second
    // press on restart is accepted but falls on the dialog, and only "yes" deals the new board of
    // 27.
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
    // The game waits for commands that never come: its input stays open until it has ended, so
    // only SIGTERM can end it, and it must do so the normal way.
    testing_support::GameProcess game({"--headless", "--script", "-", "--data-dir", data});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.Send(R"({"cmd":"state"})"));
    // A signal sent before the game has set its handlers would kill it outright. Its first reply
    // shows that it has got past that point.
    ASSERT_TRUE(game.ReadLine(std::chrono::seconds(60))) << "the game is up, its signals set";
    game.Signal(SIGTERM);
    // An exit status of 0 means the game ended by its own choice; a process killed by the signal
    // is reported as a negative signal number.
    EXPECT_EQ(game.WaitFor(std::chrono::seconds(120)), std::optional<int>(0))
        << "the signal ended the game with its input still open";
    std::ofstream(dir.path() / "state.jsonl") << "{\"cmd\":\"state\"}\n";
    // This launch gets no --prefs, so a LastGrid in its state has to come from the store that the
    // ended game left.
    const auto after = testing_support::RunNumbers(
        "--headless --data-dir " + data + " --script " + (dir.path() / "state.jsonl").string(),
        false);
    const auto reply = nlohmann::json::parse(after.output, nullptr, false);
    ASSERT_FALSE(reply.is_discarded()) << after.output;
    EXPECT_TRUE(reply["state"]["prefs"].contains("LastGrid"))
        << "the board was saved on the way out";
}

}  // namespace

namespace {

using Json = nlohmann::json;

// Adds nothing to the fixture; the separate name groups these tests and lets them be filtered on
// their own.
class HostileInput : public Protocol {};

// A stored string that is not UTF-8 (an older build, an outside tool, a bad disk) stays in the
// store from one start to the next; the replies carry it with the bad bytes replaced.
TEST_F(HostileInput, BytesThatAreNotUtf8AreRepliedReplacedAndPlayGoesOn) {
    {
        // The block ends the store object's life before the game opens the same file.
        engine::KeyValueStore store(Data() / "prefs.db");
        // E9 opens a three-byte sequence that the space breaks off, and FF is not valid anywhere
        // in UTF-8. Each of the two comes back as U+FFFD, the bytes EF BF BD, with the text around
        // them intact.
        store.SetString("Name", "caf\xE9 \xFF!");
        store.SetInt("Tutorial", 1);
        ASSERT_TRUE(store.Save());
    }
    const auto replies =
        Run({R"({"cmd":"state"})", R"({"cmd":"advance","seconds":0.5})", R"({"cmd":"state"})"});
    ASSERT_EQ(replies.size(), 3U) << "every command answered";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(replies[0]["state"]["prefs"]["Name"], "caf\xEF\xBF\xBD \xEF\xBF\xBD!");
    EXPECT_EQ(replies[1]["ok"], true);
    EXPECT_EQ(replies[2]["ok"], true);
}

// The cap keeps one line from holding the game's memory; the reader looks at each byte once,
// so even a line far over the cap costs little time, and the game goes on at the next line.
TEST_F(HostileInput, ALineOverTheCapIsRefusedAndTheNextLineIsRead) {
    constexpr std::size_t kCap = std::size_t{1} << 20;
    // Builds a valid command of exactly the given length: the opening part, a fill of 'p', and 2
    // bytes for the closing quote and brace. The length must be at least that of the opening part
    // plus 2, or the unsigned subtraction wraps round.
    const auto padded = [](std::size_t length) {
        std::string line = R"({"cmd":"advance","seconds":0,"pad":")";
        line += std::string(length - line.size() - 2, 'p');
        return line + "\"}";
    };
    // The cap is 1048576 bytes without the line break. A 64 MB line and one a single byte over are
    // refused, and a command follows each to show that reading picks up at the right place. The
    // last line is exactly at the cap and still runs.
    const auto replies = Run({std::string(std::size_t{64} << 20, 'x'), R"({"cmd":"state"})",
                              padded(kCap + 1), padded(kCap)});
    ASSERT_EQ(replies.size(), 4U);
    const std::string tooLong = "line longer than 1048576 bytes; skipped to its end";
    EXPECT_EQ(replies[0]["error"], tooLong);
    EXPECT_EQ(replies[1]["ok"], true);
    EXPECT_EQ(replies[2]["error"], tooLong);
    EXPECT_EQ(replies[3]["ok"], true) << "a line of exactly the cap is read";
}

// Writing a screenshot over the store (or into its folder) would lose the progress at the next
// start; links that lead there count too. Elsewhere a screenshot replaces its file whole.
TEST_F(HostileInput, AScreenshotNeverLandsInTheDataFolder) {
    // Leaves a store worth losing: the pair of 3 and 7 gives a score of 30, which the launch at
    // the end of the test must find again.
    Run({R"({"cmd":"tap","index":0})", R"({"cmd":"tap","index":1})",
         R"({"cmd":"advance","seconds":2})", R"({"cmd":"app","event":"quit"})"},
        Returning({3, 7, 4}));
    namespace fs = std::filesystem;
    fs::create_directory_symlink(Data(), dir.path() / "alias");
    fs::create_symlink(Data() / "prefs.db", dir.path() / "link.png");
    const fs::path shot = dir.path() / "shot.png";
    std::ofstream(shot) << "an older picture";
    const auto screenshot = [](const fs::path& path) {
        return Json{{"cmd", "screenshot"}, {"path", path.string()}}.dump();
    };
    // The first five targets all lead into the data folder: the store itself, a path through "..",
    // a linked folder, a link to the store file and the folder's own path. The sixth lies outside
    // and must succeed, so the refusals are not simply a command that fails every time.
    const auto replies = Run(
        {screenshot(Data() / "prefs.db"), screenshot(Data() / ".." / "data" / "analytics.jsonl"),
         screenshot(dir.path() / "alias" / "new.png"), screenshot(dir.path() / "link.png"),
         screenshot(Data()), screenshot(shot), R"({"cmd":"state"})"});
    ASSERT_EQ(replies.size(), 7U);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(replies[i]["ok"], false) << i;
        // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(replies[i]["error"].get<std::string>().rfind(
                      "screenshots are not written into the data folder", 0),
                  0U)
            << replies[i].dump();
    }
    EXPECT_FALSE(fs::exists(Data() / "new.png"));
    EXPECT_EQ(replies[5]["ok"], true) << replies[5].dump();
    std::ifstream in(shot, std::ios::binary);
    char signature[4] = {};
    in.read(signature, sizeof signature);
    // A PNG begins with one non-text byte and then the letters PNG, so the check skips the first.
    // The older text would give "n o" here, which shows that the file was replaced.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_NE(entry.path().filename().string().rfind(".shot.png", 0), 0U)
            << "a temporary file stayed: " << entry.path();
    }
    const auto after = Run({R"({"cmd":"state"})"});
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0]["state"]["score"], 30) << "the store survived";
    EXPECT_EQ(after[0]["state"]["cells"], 3);
}

// SIGTERM was seen only between lines; a long advance must end at the signal, and the game
// then quits the normal way, which saves.
TEST(QuitSignal, ALongAdvanceEndsAtTheSignalAndTheGameSaves) {
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    testing_support::GameProcess game({"--headless", "--script", "-", "--data-dir", data});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.Send(R"({"cmd":"state"})"));
    ASSERT_TRUE(game.ReadLine(std::chrono::seconds(60))) << "the game is up, its signals set";
    // An hour of game time is far more than the test waits for, so the advance is still under way
    // when the signal comes.
    ASSERT_TRUE(game.Send(R"({"cmd":"advance","seconds":3600})"));
    // A signal before the line is read ends the game between commands, with no reply to give.
    ASSERT_TRUE(game.WaitUntilInputTaken()) << "the game read the advance";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well into its frames
    game.Signal(SIGTERM);
    const auto reply = game.ReadLine(std::chrono::seconds(60));
    ASSERT_TRUE(reply);
    const Json answer = Json::parse(*reply, nullptr, false);
    // The interrupted advance is still answered as a success, and the time in the reply tells how
    // far it got. The exit status of 0 then has to follow without the input being closed.
    EXPECT_EQ(answer["ok"], true) << *reply;
    EXPECT_LT(answer["time"].get<double>(), 3600.0) << "the advance stopped at the signal";
    EXPECT_EQ(game.Wait(), 0);
    std::ofstream(dir.path() / "state.jsonl") << "{\"cmd\":\"state\"}\n";
    // A fresh launch on the same folder, again without --prefs, so the board it reports was
    // written by the interrupted game.
    const auto after = testing_support::RunNumbers(
        "--headless --data-dir " + data + " --script " + (dir.path() / "state.jsonl").string(),
        false);
    const auto state = Json::parse(after.output, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << after.output;
    EXPECT_TRUE(state["state"]["prefs"].contains("LastGrid")) << "saved on the way out";
}

}  // namespace
