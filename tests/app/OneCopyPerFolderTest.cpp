#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/StoredPrefs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::ProgramRun;
using testing_support::RunNumbers;
namespace protocol = testing_support::protocol;

// Two copies on one data folder would each save their own progress over the other's: a spent
// bomb would come back, a score fall to whatever the copy that quit last had. The second copy
// is turned away before it reads or writes anything, in a script run and in a window run (whose
// dialog box cannot show without a display, so the line is all there is). A kill leaves no
// lock behind.
TEST(OneCopyPerFolder, ASecondCopyIsTurnedAwayAndAKilledOneLeavesNoLock) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    std::ofstream(dir.path() / "prefs.json") << R"({"Tutorial":1,"BonusBomb":1})";
    GameProcess first({"--headless", "--script", "-", "--seed", "3", "--now", "2026-12-23T10:00:00",
                       "--data-dir", data.string(), "--prefs",
                       (dir.path() / "prefs.json").string()});
    ASSERT_TRUE(first.started());
    // A pause flushes: the first copy's progress is on disk while it runs on.
    ASSERT_TRUE(first.Send(R"({"cmd":"app","event":"pause"})"));
    ASSERT_TRUE(first.ReadLine()) << "the first copy answers";

    std::ofstream(dir.path() / "script.jsonl") << protocol::kState << '\n';
    const std::string turnedAway =
        "numbers: another copy of the game is already using the data folder " + data.string();
    const std::string headless = "--headless --script " + (dir.path() / "script.jsonl").string() +
                                 " --data-dir " + data.string() + " --prefs " +
                                 (dir.path() / "prefs.json").string();
    const std::string window = "--frames 5 --data-dir " + data.string();
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11";
    for (const auto& [arguments, wrapper] :
         {std::pair{headless, std::string()}, std::pair{window, noDisplay}}) {
        const ProgramRun second = RunNumbers(arguments, true, wrapper);
        EXPECT_EQ(second.status, 2) << arguments << "\n" << second.output;
        EXPECT_NE(second.output.find(turnedAway), std::string::npos) << second.output;
        EXPECT_EQ(second.output.find("{\"ok\""), std::string::npos) << "no second game ran";
    }

    // The first copy spends its bomb and saves; it is the only writer the store has seen.
    for (const std::string& command :
         {protocol::Press("message"), protocol::Advance(0.5), protocol::Press("bomb"),
          protocol::Drag({12, 13}), protocol::Advance(0.5),
          std::string(R"({"cmd":"app","event":"pause"})")}) {
        ASSERT_TRUE(first.Send(command));
        const auto reply = first.ReadLine();
        ASSERT_TRUE(reply && reply->find("\"ok\":true") != std::string::npos)
            << command << ": " << reply.value_or("no reply");
    }
    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait(), -SIGKILL);

    const protocol::ScriptRun next = protocol::RunScript(dir.path(), {protocol::kState});
    ASSERT_EQ(next.status, 0) << "the killed copy's lock went with it";
    ASSERT_EQ(next.replies.size(), 1U);
    EXPECT_EQ(next.replies[0]["state"]["boosters"]["Bomb"]["count"], 0)
        << "the bomb stays spent: " << next.replies[0].dump().substr(0, 400);
}

}  // namespace
