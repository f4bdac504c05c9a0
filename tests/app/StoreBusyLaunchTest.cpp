#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteConnection.h"
#include "support/StoredPrefs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Launch {
    int status = -1;
    std::string output;                   // standard output and standard error, as they came
    std::vector<nlohmann::json> replies;  // the lines that are replies
};

// Runs the headless game on the script, handing each line it prints (replies and log alike) to
// `onLine` as it comes, so the test can answer what the game does while it still runs.
Launch RunGame(const fs::path& data, const fs::path& script,
               const std::function<void(const std::string&)>& onLine) {
    const std::string command = std::string(NUMBERS_BINARY) + " --headless --data-dir " +
                                data.string() + " --script " + script.string() + " 2>&1";
    Launch launch;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return launch;
    }
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        const std::string line = buffer;
        launch.output += line;
        onLine(line);
        if (line.starts_with("{")) {
            launch.replies.push_back(nlohmann::json::parse(line, nullptr, false));
        }
    }
    const int raw = pclose(pipe);
    launch.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return launch;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The store as a reader finds it: the file, and the saves in its log (the holder's connection
// makes an empty log; a save would fill it).
std::map<std::string, std::string> StoreFiles(const fs::path& data) {
    std::map<std::string, std::string> files{{"prefs.db", Bytes(data / "prefs.db")}};
    if (std::error_code ec; fs::file_size(data / "prefs.db-wal", ec) > 0 && !ec) {
        files["prefs.db-wal"] = Bytes(data / "prefs.db-wal");
    }
    return files;
}

// How another program may hold the store: a write transaction (which in WAL mode still lets a
// reader in, so only the first save would find out), or an exclusive lock that keeps readers
// out as well.
struct Holder {
    const char* name;
    std::vector<const char*> statements;
};
const Holder kHolders[] = {
    {"a write transaction", {"BEGIN EXCLUSIVE"}},
    {"an exclusive lock",
     {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "SELECT count(*) FROM prefs"}},
};

class StoreBusyLaunch : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(data());
        engine::KeyValueStore store(data() / "prefs.db");
        store.SetInt("Tutorial", 1);
        store.SetInt("CurrentScore", 777);
        store.SetInt("BonusBomb", 2);
        ASSERT_TRUE(store.Save());
        std::ofstream(script()) << R"({"cmd":"state"})" << '\n';
    }

    fs::path data() const { return dir_.path() / "data"; }
    fs::path script() const { return dir_.path() / "script.jsonl"; }

    std::unique_ptr<engine::SqliteConnection> Hold(const Holder& holder) const {
        auto connection = std::make_unique<engine::SqliteConnection>(data() / "prefs.db");
        for (const char* statement : holder.statements) {
            connection->Execute(statement);
        }
        return connection;
    }

    std::map<std::string, testing_support::StoredValue> Stored() const {
        std::string why;
        const auto stored = testing_support::ReadStoredPrefs(data(), dir_.path() / "copy", why);
        EXPECT_TRUE(stored) << why;
        return stored.value_or(std::map<std::string, testing_support::StoredValue>{});
    }

    testing_support::TempDir dir_;
};

constexpr const char* kWaiting = "is locked by another program; waiting up to";

// Let go while the game waits: it opens the store then, plays on the player's progress and
// saves as usual.
TEST_F(StoreBusyLaunch, AStoreLetGoWhileTheGameWaitsIsOpenedWithTheProgress) {
    for (const Holder& holder : kHolders) {
        SCOPED_TRACE(holder.name);
        std::unique_ptr<engine::SqliteConnection> held = Hold(holder);
        const Launch launch = RunGame(data(), script(), [&](const std::string& line) {
            if (line.find(kWaiting) != std::string::npos) {
                held.reset();
            }
        });
        EXPECT_EQ(held, nullptr) << "the game never said it waits:\n" << launch.output;
        EXPECT_EQ(launch.status, 0) << launch.output;
        if (launch.replies.size() != 1U) {
            ADD_FAILURE() << "one reply expected:\n" << launch.output;
            continue;
        }
        const nlohmann::json& state = launch.replies[0]["state"];
        EXPECT_EQ(state["score"], 777);
        EXPECT_EQ(state["boosters"]["Bomb"]["count"], 2);
        EXPECT_EQ(state["tutorialStage"], "None") << "no first game over a returning player";
        const auto stored = Stored();
        EXPECT_TRUE(stored.contains("LastGrid")) << "the quit at the end of the script saved";
        EXPECT_EQ(
            stored.contains("CurrentScore") ? std::get<std::int64_t>(stored.at("CurrentScore")) : 0,
            777);
    }
}

// Held past the wait: the launch stops with the reason, and the store is as it was; no game
// runs on a fresh store in its place.
TEST_F(StoreBusyLaunch, AStoreHeldPastTheWaitStopsTheLaunchAndIsLeftAsItWas) {
    for (const Holder& holder : kHolders) {
        SCOPED_TRACE(holder.name);
        // Read before the hold: closing a file in the process that holds SQLite's locks on it
        // would let those locks go.
        const auto before = StoreFiles(data());
        const std::unique_ptr<engine::SqliteConnection> held = Hold(holder);
        const Launch launch = RunGame(data(), script(), [](const std::string&) {});
        EXPECT_EQ(launch.status, 2) << launch.output;
        EXPECT_NE(launch.output.find("numbers: the store " + (data() / "prefs.db").string() +
                                     " is locked by another program"),
                  std::string::npos)
            << launch.output;
        EXPECT_TRUE(launch.replies.empty()) << launch.output;
        EXPECT_EQ(StoreFiles(data()), before);
        for (const auto& entry : fs::directory_iterator(data())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(!name.starts_with("prefs.db") || name == "prefs.db" ||
                        name == "prefs.db-wal" || name == "prefs.db-shm")
                << "nothing moved aside: " << name;
        }
    }
    const auto stored = Stored();
    EXPECT_EQ(std::get<std::int64_t>(stored.at("CurrentScore")), 777);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("BonusBomb")), 2);
    EXPECT_FALSE(stored.contains("LastGrid"));
}

}  // namespace
