#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

// Settings text that reaches the log: a line break in it must not start a line of its own (a
// forged "[error]"), and an escape sequence must not reach the terminal.

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

TEST(LogLinesProtocol, SettingsTextCannotForgeALineOrReachTheTerminal) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::owner_all);
    const Json settings = {
        {"applicationId", "com.forged\n[error] forged by the id\x1b[2J"},
        {"testAds",
         {{"interstitial", {{"network", "Net\r\n[error] forged by the network\x1b]0;title\x07"}}},
          {"odd\n[error] forged by a key", 1}}}};
    std::ofstream(data / "settings.json") << settings.dump();
    // A won level brings an interstitial, whose impression is logged with the id and network.
    {
        using namespace testing_support::protocol;
        std::ofstream script(dir.path() / "script.jsonl");
        for (const std::string& command :
             {Advance(2.0), Tap(0), Tap(1), Advance(1.5), Press("message"), Advance(0.5), kState}) {
            script << command << '\n';
        }
        const Json prefs = {{"Tutorial", 1},
                            {"LevelsReload", 2},
                            {"LevelsComplete", 2},
                            {"LastGrid", SavedBoard({1, 9})}};
        std::ofstream(dir.path() / "prefs.json") << prefs.dump();
    }

    const auto run = testing_support::RunNumbers(
        "--headless --seed 3 --now 2026-12-23T10:00:00 --data-dir " + data.string() + " --script " +
        (dir.path() / "script.jsonl").string() + " --prefs " +
        (dir.path() / "prefs.json").string() + " </dev/null");

    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "an escape reached the terminal";
    std::istringstream lines(run.output);
    Json state;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind("[error] forged", 0), std::string::npos) << line;
        if (!line.empty() && line.front() == '{') {
            state = Json::parse(line, nullptr, false)["state"];
        }
    }
    // The text is still all there where a maintainer looks for it: escaped, and each line after
    // a break indented.
    std::string log;
    for (const Json& entry : state["log"]) {
        log += entry.value("text", "") + "\n";
    }
    for (const char* shown : {"com.forged\n  [error] forged by the id\\x1b[2J",
                              "Net\\r\n  [error] forged by the network\\x1b]0;title\\x07",
                              "odd\n  [error] forged by a key"}) {
        EXPECT_NE(log.find(shown), std::string::npos) << shown << " not in\n" << log;
    }
}

}  // namespace
