#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
constexpr int kCols = 9;
constexpr int kCleared = -1;

// One moment of play as the game reports it: each tile's printed digit and live value, and the
// score the counter is heading for.
struct Moment {
    std::vector<std::pair<int, int>> tiles;
    int score = 0;
    std::array<int, 4> boosters{};  // Tip, Bomb, Clear, Undo

    bool operator==(const Moment&) const = default;
};

// Each booster one more: what a won level pays.
std::array<int, 4> OneMoreOfEach(std::array<int, 4> boosters) {
    for (int& count : boosters) {
        ++count;
    }
    return boosters;
}

std::string Describe(const Moment& m) {
    std::string text = "score " + std::to_string(m.score) + ", boosters";
    for (const int count : m.boosters) {
        text.append(" " + std::to_string(count));
    }
    text.append(", board");
    for (const auto& [digit, value] : m.tiles) {
        // A cleared tile shows its printed digit in brackets.
        text.append(value == kCleared ? " (" : " ");
        text.append(std::to_string(value == kCleared ? digit : value));
        text.append(value == kCleared ? ")" : "");
    }
    return text;
}

// A pair a person could clear: equal digits or digits that sum to ten, next to each other in
// reading order or in a column once the cleared tiles between them are skipped.
std::vector<std::pair<int, int>> ClearablePairs(const Moment& m) {
    std::vector<std::pair<int, int>> pairs;
    const int n = static_cast<int>(m.tiles.size());
    const auto live = [&](int i) { return m.tiles[static_cast<std::size_t>(i)].second; };
    for (int i = 0; i < n; ++i) {
        if (live(i) == kCleared) {
            continue;
        }
        for (const int step : {1, kCols}) {
            int j = i + step;
            while (j < n && live(j) == kCleared) {
                j += step;
            }
            if (j < n && (live(i) == live(j) || live(i) + live(j) == 10)) {
                pairs.emplace_back(i, j);
            }
        }
    }
    return pairs;
}

// What the store may hold if the kill came after the pair (a, b) counted: the board with both
// tiles cleared, and each row that the pair emptied either still there (fading) or gone.
std::vector<std::vector<std::pair<int, int>>> BoardsAfterPair(const Moment& before, int a, int b) {
    auto cleared = before.tiles;
    cleared[static_cast<std::size_t>(a)].second = kCleared;
    cleared[static_cast<std::size_t>(b)].second = kCleared;
    std::vector<int> emptied;
    for (const int row : {a / kCols, b / kCols}) {
        const auto first = cleared.begin() + row * kCols;
        const auto last =
            cleared.begin() + std::min<int>((row + 1) * kCols, static_cast<int>(cleared.size()));
        if (std::all_of(first, last, [](const auto& t) { return t.second == kCleared; }) &&
            std::find(emptied.begin(), emptied.end(), row) == emptied.end()) {
            emptied.push_back(row);
        }
    }
    std::vector<std::vector<std::pair<int, int>>> boards;
    for (unsigned subset = 0; subset < (1U << emptied.size()); ++subset) {
        std::vector<std::pair<int, int>> board;
        for (std::size_t i = 0; i < cleared.size(); ++i) {
            const int row = static_cast<int>(i) / kCols;
            bool gone = false;
            for (std::size_t r = 0; r < emptied.size(); ++r) {
                gone = gone || ((subset >> r & 1U) != 0 && emptied[r] == row);
            }
            if (!gone) {
                board.push_back(cleared[i]);
            }
        }
        boards.push_back(std::move(board));
    }
    return boards;
}

bool Won(const std::vector<std::pair<int, int>>& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const auto& t) { return t.second == kCleared; });
}

bool Fresh(const Moment& m) {
    return !m.tiles.empty() && std::none_of(m.tiles.begin(), m.tiles.end(),
                                            [](const auto& t) { return t.second == kCleared; });
}

// The headless game on the test's data folder, with the helpers one round of play needs.
class Session {
  public:
    Session(const std::string& data, unsigned seed, const std::string& prefs)
        : game_(Arguments(data, seed, prefs)) {}

    std::optional<Moment> Read() {
        if (!game_.Send(R"({"cmd":"state"})")) {
            return std::nullopt;
        }
        const auto line = game_.ReadLine(std::chrono::seconds(60));
        if (!line) {
            return std::nullopt;
        }
        const Json reply = Json::parse(*line, nullptr, false);
        if (reply.is_discarded() || !reply.contains("state")) {
            return std::nullopt;
        }
        last_ = reply["state"];
        Moment m;
        m.score = last_["score"].get<int>();
        const char* names[] = {"Tip", "Bomb", "Clear", "Undo"};
        for (std::size_t k = 0; k < m.boosters.size(); ++k) {
            m.boosters[k] = last_["boosters"][names[k]]["count"].get<int>();
        }
        for (const Json& tile : last_["board"]) {
            m.tiles.emplace_back(tile["digit"].get<int>(), tile["value"].get<int>());
        }
        return m;
    }

    // Sends the commands and waits for all their replies.
    bool Do(const std::vector<std::string>& commands) {
        Send(commands);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (!game_.ReadLine(std::chrono::seconds(60))) {
                return false;
            }
        }
        return true;
    }
    // Sends the commands without waiting: they are in flight.
    void Send(const std::vector<std::string>& commands) {
        for (const std::string& c : commands) {
            game_.Send(c);
        }
    }
    bool Visible(const char* button) const {
        return last_["buttons"][button]["visible"] == true &&
               last_["buttons"][button]["interactable"] == true;
    }
    void Kill() {
        game_.Signal(SIGKILL);
        game_.Wait();
    }

  private:
    static std::vector<std::string> Arguments(const std::string& data, unsigned seed,
                                              const std::string& prefs) {
        std::vector<std::string> args{"--headless",         "--script", "-",
                                      "--data-dir",         data,       "--seed",
                                      std::to_string(seed), "--now",    "2026-12-23T10:00:00"};
        if (!prefs.empty()) {
            args.insert(args.end(), {"--prefs", prefs});
        }
        return args;
    }

    testing_support::GameProcess game_;
    Json last_;
};

std::vector<std::string> PairMove(int a, int b) {
    // The score is stored a second after the pair, when the counter starts to roll: the
    // moment is taken after that.
    return {R"({"cmd":"tap","index":)" + std::to_string(a) + "}",
            R"({"cmd":"tap","index":)" + std::to_string(b) + "}",
            R"({"cmd":"advance","seconds":1.25})"};
}

// The game is killed (SIGKILL: no handler, no save on the way out) at random moments of play,
// two hundred times, each time relaunched on the same data folder.
//
// Invariant. After each move the test reads the moment the game has reached (board and
// score), once the counter has settled; those are the acknowledged moments M0 (the launch) to
// Mk. Then it sends one more pair, the move in flight, and kills the game at a random time
// during or after it. The next launch restores from the store, and its first moment R must be
// one the killed game passed through, losing no acknowledged move:
//   - R is Mk itself, boosters included: every move (a pair, more numbers, a restart, the next
//     level) is written when it is made, or
//   - R is a fresh deal (no tile cleared) at the score of Mk, a fresh deal too (the board dealt
//     at launch, which nobody has played yet, is not written yet), or
//   - R's board is Mk's with exactly the pair in flight cleared (each row it emptied still
//     there or gone), and R's score is above Mk's, with Mk's boosters (one more of each when
//     that pair won the level).
// A store whose board is older than its score (the pairs gone, their points kept, so the same
// pairs can be scored again), or whose board holds a pair its score does not, fails this, and
// so does a store that lost an acknowledged move.
TEST(KillTest, AKilledGameRestartsWithABoardAndAScoreOfOneMoment) {
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::string prefs = (dir.path() / "prefs.json").string();
    std::ofstream(prefs) << R"({"Tutorial":1,"LevelsReload":2})";
    {
        // A returning player: the prefs are written at the start, but stored only once the
        // game saves, which a kill may well come before; a normal quit stores them first.
        Session setup(data, 0, prefs);
        ASSERT_TRUE(setup.Do({R"({"cmd":"app","event":"quit"})"}));
    }
    std::mt19937 random(20261223);
    int pairsCleared = 0;
    std::vector<Moment> acknowledged;      // M0 to Mk of the last session
    std::size_t keptFrom = 0;              // the newest moment, which the store must hold
    std::pair<int, int> inFlight{-1, -1};  // none when negative
    for (unsigned round = 0; round < 200; ++round) {
        Session game(data, round + 1, "");
        std::optional<Moment> now = game.Read();
        ASSERT_TRUE(now) << "round " << round << ": the relaunched game answers";
        if (!acknowledged.empty()) {
            const Moment& last = acknowledged.back();
            const auto since = acknowledged.begin() + static_cast<long>(keptFrom);
            bool agrees = std::find(since, acknowledged.end(), *now) != acknowledged.end();
            // A board dealt and not played yet may not have been written: the next start
            // deals another at the same score, and nothing is lost.
            agrees = agrees ||
                     (Fresh(*now) && std::any_of(since, acknowledged.end(), [&](const Moment& m) {
                          return Fresh(m) && m.score == now->score && m.boosters == now->boosters;
                      }));
            if (!agrees && inFlight.first >= 0 && now->score > last.score) {
                for (const auto& board : BoardsAfterPair(last, inFlight.first, inFlight.second)) {
                    // A pair that empties the board wins the level, paid with one more of
                    // every booster: the next start may deal the next one.
                    agrees = agrees || (now->tiles == board && now->boosters == last.boosters) ||
                             (Won(board) && Fresh(*now) &&
                              now->boosters == OneMoreOfEach(last.boosters));
                }
            }
            ASSERT_TRUE(agrees) << "round " << round << ": after the kill the store holds\n  "
                                << Describe(*now) << "\nbut the last acknowledged moment was\n  "
                                << Describe(last) << "\nwith the pair "
                                << (inFlight.first >= 0 ? std::to_string(inFlight.first) + "+" +
                                                              std::to_string(inFlight.second)
                                                        : std::string("(none)"))
                                << " in flight";
        }
        acknowledged = {*now};
        keptFrom = 0;
        // A few acknowledged moves, then one in flight.
        const int moves = std::uniform_int_distribution<int>(0, 3)(random);
        inFlight = {-1, -1};
        for (int move = 0; move <= moves; ++move) {
            auto pairs = ClearablePairs(*now);
            if (Won(now->tiles)) {
                // The won level's dialog: its button deals the next board.
                ASSERT_TRUE(game.Do(
                    {R"({"cmd":"press","button":"message"})", R"({"cmd":"advance","seconds":1})"}));
                now = game.Read();
                ASSERT_TRUE(now);
                keptFrom = acknowledged.size();
                acknowledged.push_back(*now);
                continue;
            }
            if (pairs.empty()) {
                // Nothing to clear: more numbers, or a fresh board once those run out.
                ASSERT_TRUE(
                    game.Do(game.Visible("add")
                                ? std::vector<std::string>{R"({"cmd":"press","button":"add"})",
                                                           R"({"cmd":"advance","seconds":1})"}
                                : std::vector<std::string>{R"({"cmd":"press","button":"restart"})",
                                                           R"({"cmd":"press","button":"yes"})",
                                                           R"({"cmd":"advance","seconds":1})"}));
                now = game.Read();
                ASSERT_TRUE(now);
                keptFrom = acknowledged.size();
                acknowledged.push_back(*now);
                continue;
            }
            const auto [a, b] =
                pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
            if (move < moves) {
                ASSERT_TRUE(game.Do(PairMove(a, b)));
                now = game.Read();
                ASSERT_TRUE(now);
                if (now->score > acknowledged.back().score) {
                    ++pairsCleared;
                }
                keptFrom = acknowledged.size();
                acknowledged.push_back(*now);
                continue;
            }
            inFlight = {a, b};
            game.Send(PairMove(a, b));
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        }
        game.Kill();
    }
    EXPECT_GT(pairsCleared, 20) << "the play went on between the kills";
}

}  // namespace
