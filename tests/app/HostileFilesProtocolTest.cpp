#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

// Names in the data folder that hold something other than the game's own regular file: a named
// pipe, or a link to a file of someone else's. A player meets them as a game that never opens
// (or freezes at the first interstitial), or as a file elsewhere truncated or appended to.

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

enum class Kind { Pipe, Link };

struct Hostile {
    const char* name;
    Kind kind;
    // Whether the game must say, in one line, that it refused the file: a stale temporary file
    // is simply made afresh.
    bool refused;
};

void PrintTo(const Hostile& hostile, std::ostream* os) {
    *os << (hostile.kind == Kind::Pipe ? "a named pipe at " : "a link at ") << hostile.name;
}

struct Outcome {
    int status = -1;
    std::vector<Json> replies;
    std::vector<std::string> complaints;  // warning and error lines naming the file
};

const char* const kVictimText = "someone else's file\n";

class HostileFilesProtocol : public testing::TestWithParam<Hostile> {
  protected:
    fs::path Data() const { return dir.path() / "data"; }
    fs::path Victim() const { return dir.path() / "victim.txt"; }

    void Plant(const Hostile& hostile) {
        fs::create_directory(Data());
        fs::permissions(Data(), fs::perms::owner_all);
        std::ofstream(Victim()) << kVictimText;
        const fs::path at = Data() / hostile.name;
        if (hostile.kind == Kind::Pipe) {
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        } else {
            fs::create_symlink(Victim(), at);
        }
    }

    // A returning player wins a level, which brings an interstitial, an analytics event and an
    // impression; the quit at the script's end writes the notifications again. The run is
    // killed after a generous bound, so a game stuck on a pipe fails the test instead of
    // hanging the suite.
    Outcome Play(const std::string& name) {
        const std::vector<std::string> commands{
            Advance(2.0), Tap(0), Tap(1), Advance(1.5), Press("message"), Advance(0.5), kState};
        {
            std::ofstream script(dir.path() / "script.jsonl");
            for (const auto& c : commands) {
                script << c << '\n';
            }
            const Json prefs = {{"Tutorial", 1},
                                {"LevelsReload", 2},
                                {"LevelsComplete", 2},
                                {"LastGrid", testing_support::protocol::SavedBoard({1, 9})}};
            std::ofstream(dir.path() / "prefs.json") << prefs.dump();
        }
        const auto run = testing_support::RunNumbers(
            "--headless --seed 3 --now 2026-12-23T10:00:00 --data-dir " + Data().string() +
                " --script " + (dir.path() / "script.jsonl").string() + " --prefs " +
                (dir.path() / "prefs.json").string() + " </dev/null",
            true, "timeout -s KILL 120");
        Outcome outcome;
        outcome.status = run.status;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.front() == '{') {
                outcome.replies.push_back(Json::parse(line, nullptr, false));
            } else if ((line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0) &&
                       line.find(name) != std::string::npos) {
                outcome.complaints.push_back(line);
            }
        }
        EXPECT_EQ(outcome.replies.size(), commands.size()) << run.output;
        return outcome;
    }

    testing_support::TempDir dir;
};

TEST_P(HostileFilesProtocol, TheGamePlaysOnRefusingTheFileAndWritesNothingThroughIt) {
    const Hostile hostile = GetParam();
    Plant(hostile);
    if (HasFatalFailure()) {
        return;
    }

    const Outcome outcome = Play(hostile.name);

    ASSERT_EQ(outcome.status, 0) << "the game did not end by itself";
    ASSERT_FALSE(outcome.replies.empty());
    const Json& state = outcome.replies.back()["state"];
    EXPECT_EQ(state["prefs"]["LevelsComplete"], 3) << "the level was won";
    EXPECT_EQ(state["ads"]["showing"], "inter");
    if (hostile.refused) {
        EXPECT_EQ(outcome.complaints.size(), 1U) << ::testing::PrintToString(outcome.complaints);
    } else {
        EXPECT_TRUE(outcome.complaints.empty()) << ::testing::PrintToString(outcome.complaints);
    }
    std::ifstream victim(Victim());
    std::stringstream text;
    text << victim.rdbuf();
    EXPECT_EQ(text.str(), kVictimText) << "written through the link";
    // The notifications are still kept, whatever was left under their temporary name.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Data() / "notifications.json")));
}

INSTANTIATE_TEST_SUITE_P(, HostileFilesProtocol,
                         testing::Values(Hostile{"settings.json", Kind::Pipe, true},
                                         Hostile{"analytics.jsonl", Kind::Pipe, true},
                                         Hostile{"notifications.json.tmp", Kind::Pipe, false},
                                         Hostile{"advertising-id", Kind::Pipe, true},
                                         Hostile{"settings.json", Kind::Link, true},
                                         Hostile{"analytics.jsonl", Kind::Link, true},
                                         Hostile{"notifications.json.tmp", Kind::Link, false},
                                         Hostile{"advertising-id", Kind::Link, true}),
                         [](const testing::TestParamInfo<Hostile>& test) {
                             std::string name = test.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return (test.param.kind == Kind::Pipe ? "PipeAt_" : "LinkAt_") + name;
                         });

}  // namespace
