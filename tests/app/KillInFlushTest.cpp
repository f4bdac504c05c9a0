#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "game/data/BoardText.h"
#include "game/model/GridModel.h"
#include "support/KillSession.h"
#include "support/StoredPrefs.h"
#include "support/TempDir.h"
#include "support/WriteAheadLog.h"

namespace {

using testing_support::ClearablePairs;
using testing_support::DescribeLoss;
using testing_support::KilledSession;
using testing_support::Moment;
using testing_support::PairMove;
using testing_support::RestoresOneMoment;
using testing_support::Session;
using testing_support::Tiles;
using testing_support::WriteAheadLog;

using Clock = std::chrono::steady_clock;

// The sanitizers make the game start about ten times slower; there fewer rounds keep the test
// within its time limit, and the normal build runs them all.
#if defined(__SANITIZE_ADDRESS__)
#define NUMBERS_KILL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMBERS_KILL_SANITIZED 1
#endif
#endif
#ifdef NUMBERS_KILL_SANITIZED
constexpr int kRounds = 25;
#else
constexpr int kRounds = 100;
#endif
constexpr const char* kBoosterKeys[] = {"BonusTip", "BonusBomb", "BonusClear", "BonusUndo"};

// The largest board the game makes (3,455 live cells doubled by one add), every fourth cell
// cleared: its text is about half a megabyte, and every flush of play writes it whole.
std::string LargestBoardText() {
    numbers::GridModel grid;
    for (int i = 0; i < 6910; ++i) {
        const int digit = 1 + (i * 7) % 9;
        numbers::CellModel cell(i % 4 == 0 ? numbers::CellModel::kCleared : digit, i);
        cell.SetWeight(digit);
        grid.AddCell(cell);
    }
    grid.CalculateRowsCount();
    return numbers::BoardText::Write(grid);
}

// Wakes on the first write to the store's log once armed; writes before that are not seen.
class LogWriteWatch {
  public:
    explicit LogWriteWatch(const std::filesystem::path& folder)
        : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        if (fd_ >= 0) {
            inotify_add_watch(fd_, folder.c_str(), IN_MODIFY);
        }
    }
    ~LogWriteWatch() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    LogWriteWatch(const LogWriteWatch&) = delete;
    LogWriteWatch& operator=(const LogWriteWatch&) = delete;

    // True once the log is written to, false when nothing wrote it in time.
    bool WaitForWrite(std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        alignas(inotify_event) char buffer[4096];
        while (Clock::now() < deadline) {
            pollfd fd{fd_, POLLIN, 0};
            if (poll(&fd, 1, 10) <= 0) {
                continue;
            }
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string(event->name) == "prefs.db-wal") {
                    return true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

  private:
    int fd_;
};

// The stored board as tiles (printed digit, live value); none when it is not a board text. An
// empty board, or none stored, is no tiles.
std::optional<Tiles> StoredBoard(const std::map<std::string, testing_support::StoredValue>& stored,
                                 std::string& why) {
    const auto it = stored.find("LastGrid");
    if (it == stored.end()) {
        return Tiles{};
    }
    const auto* text = std::get_if<std::string>(&it->second);
    if (text == nullptr) {
        why = "LastGrid holds no text";
        return std::nullopt;
    }
    if (text->empty()) {
        return Tiles{};
    }
    const auto board = numbers::BoardText::Read(*text, &why);
    if (!board) {
        return std::nullopt;
    }
    Tiles tiles;
    for (const numbers::CellModel& cell : board->Grid) {
        tiles.emplace_back(cell.Weight(), cell.Value());
    }
    return tiles;
}

std::optional<std::int64_t> StoredInt(
    const std::map<std::string, testing_support::StoredValue>& stored, const std::string& key) {
    const auto it = stored.find(key);
    if (it == stored.end() || !std::holds_alternative<std::int64_t>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(it->second);
}

// The game is killed with SIGKILL while the store writes the largest board, a hundred times
// (fewer under the sanitizers), each time relaunched on the same data folder. The kill is aimed
// at the move's first write to the store's log, which a watch on the data folder sees, and
// whether it landed inside the transaction is read from the log the killed game left behind.
//
// After each kill the store must open, its board must parse (or be empty), its score must be
// at least the last one the game settled on before the move (every move is flushed as it is
// made), and its boosters must be the last ones; the relaunched game must show that board and
// lose no acknowledged move.
TEST(KillInFlushTest, AKillInsideAStoreWriteLeavesTheLastFlushedMoment) {
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    const auto log = data / "prefs.db-wal";
    const std::string prefs = (dir.path() / "prefs.json").string();
    std::ofstream(prefs)
        << nlohmann::json{{"Tutorial", 1},   {"LevelsReload", 2}, {"CurrentScore", 4200},
                          {"Record", 9000},  {"BonusTip", 3},     {"BonusBomb", 4},
                          {"BonusClear", 5}, {"BonusUndo", 6},    {"LastGrid", LargestBoardText()}}
               .dump();
    {
        Session setup(data.string(), 0, prefs);
        ASSERT_TRUE(setup.Do({R"({"cmd":"app","event":"quit"})"}));
    }
    std::mt19937 random(20261224);
    int insideAFlush = 0;
    KilledSession killed;
    std::optional<Tiles> stored;  // the board the killed game left in the store, if any
    for (int round = 0; round < kRounds; ++round) {
        Session game(data.string(), static_cast<unsigned>(round) + 1, "");
        std::optional<Moment> now = game.Read();
        ASSERT_TRUE(now) << "round " << round << ": the relaunched game answers";
        ASSERT_FALSE(game.StoreComplaint()) << "round " << round << ": " << *game.StoreComplaint();
        if (stored && !stored->empty()) {
            ASSERT_TRUE(now->tiles == *stored)
                << "round " << round << ": the game shows " << now->tiles.size()
                << " tiles, not the stored board of " << stored->size();
        }
        if (!killed.acknowledged.empty()) {
            ASSERT_TRUE(RestoresOneMoment(killed, *now))
                << "round " << round << ": " << DescribeLoss(killed, *now);
        }
        killed = KilledSession{{*now}, 0, {-1, -1}};
        const auto pickPair = [&] {
            const auto pairs = ClearablePairs(*now);
            return pairs.empty() ? std::pair<int, int>{-1, -1}
                                 : pairs[std::uniform_int_distribution<std::size_t>(
                                       0, pairs.size() - 1)(random)];
        };
        // Now and then a move the game settles on first, so the last flushed moment is one
        // this session made.
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            const auto [a, b] = pickPair();
            ASSERT_GE(a, 0) << "round " << round << ": the board has a pair left";
            ASSERT_TRUE(game.Do(PairMove(a, b)));
            now = game.Read();
            ASSERT_TRUE(now);
            killed.keptFrom = 1;
            killed.acknowledged.push_back(*now);
        }
        const auto [a, b] = pickPair();
        ASSERT_GE(a, 0) << "round " << round << ": the board has a pair left";
        const WriteAheadLog before(testing_support::FileBytes(log));
        LogWriteWatch watch(data);
        killed.inFlight = {a, b};
        game.Send(PairMove(a, b));
        ASSERT_TRUE(watch.WaitForWrite(std::chrono::seconds(30)))
            << "round " << round << ": the move writes the store";
        // Half the kills come the moment the log is first written, the rest up to about one
        // flush's length later, some of them after its commit.
        if (std::uniform_int_distribution<int>(0, 1)(random) == 1) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        }
        game.Kill();
        insideAFlush +=
            WriteAheadLog(testing_support::FileBytes(log)).StoppedInsideATransaction(before) ? 1
                                                                                             : 0;
        std::string why;
        const auto values = testing_support::ReadStoredPrefs(data, dir.path() / "copy", why);
        ASSERT_TRUE(values) << "round " << round << ": the store opens, but " << why;
        stored = StoredBoard(*values, why);
        ASSERT_TRUE(stored) << "round " << round << ": the stored board does not parse: " << why;
        const Moment& last = killed.acknowledged.back();
        EXPECT_GE(StoredInt(*values, "CurrentScore").value_or(0), last.score)
            << "round " << round << ": the stored score";
        for (std::size_t k = 0; k < last.boosters.size(); ++k) {
            EXPECT_EQ(StoredInt(*values, kBoosterKeys[k]).value_or(0), last.boosters[k])
                << "round " << round << ": the stored count of " << kBoosterKeys[k];
        }
    }
    RecordProperty("KillsInsideAFlush", insideAFlush);
    std::cout << "[ figures  ] " << insideAFlush << " of " << kRounds
              << " kills landed inside a flush\n";
    // About three in four land inside; fewer than one in three means the aim has drifted.
    EXPECT_GE(insideAFlush * 100, kRounds * 30) << "the kills are aimed at the store's writes";
}

}  // namespace
