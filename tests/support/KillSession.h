#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/RunBinary.h"

// What the tests that kill the headless game share: a session of play over the automation
// protocol, the moments it reports, and the rule a relaunch must keep.
namespace testing_support {

constexpr int kBoardCols = 9;
constexpr int kClearedValue = -1;

using Tiles = std::vector<std::pair<int, int>>;

// One moment of play as the game reports it: each tile's printed digit and live value, and the
// score the counter is heading for.
struct Moment {
    Tiles tiles;
    int score = 0;
    std::array<int, 4> boosters{};  // Tip, Bomb, Clear, Undo

    bool operator==(const Moment&) const = default;
};

// Each booster one more: what a won level pays.
inline std::array<int, 4> OneMoreOfEach(std::array<int, 4> boosters) {
    for (int& count : boosters) {
        ++count;
    }
    return boosters;
}

inline std::string Describe(const Moment& m) {
    std::string text = "score " + std::to_string(m.score) + ", boosters";
    for (const int count : m.boosters) {
        text.append(" " + std::to_string(count));
    }
    text.append(", board");
    for (const auto& [digit, value] : m.tiles) {
        // A cleared tile shows its printed digit in brackets.
        text.append(value == kClearedValue ? " (" : " ");
        text.append(std::to_string(value == kClearedValue ? digit : value));
        text.append(value == kClearedValue ? ")" : "");
    }
    return text;
}

// A pair a person could clear: equal digits or digits that sum to ten, next to each other in
// reading order or in a column once the cleared tiles between them are skipped.
inline std::vector<std::pair<int, int>> ClearablePairs(const Moment& m) {
    std::vector<std::pair<int, int>> pairs;
    const int n = static_cast<int>(m.tiles.size());
    const auto live = [&](int i) { return m.tiles[static_cast<std::size_t>(i)].second; };
    for (int i = 0; i < n; ++i) {
        if (live(i) == kClearedValue) {
            continue;
        }
        for (const int step : {1, kBoardCols}) {
            int j = i + step;
            while (j < n && live(j) == kClearedValue) {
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
inline std::vector<Tiles> BoardsAfterPair(const Moment& before, int a, int b) {
    auto cleared = before.tiles;
    cleared[static_cast<std::size_t>(a)].second = kClearedValue;
    cleared[static_cast<std::size_t>(b)].second = kClearedValue;
    std::vector<int> emptied;
    for (const int row : {a / kBoardCols, b / kBoardCols}) {
        const auto first = cleared.begin() + row * kBoardCols;
        const auto last = cleared.begin() +
                          std::min<int>((row + 1) * kBoardCols, static_cast<int>(cleared.size()));
        if (std::all_of(first, last, [](const auto& t) { return t.second == kClearedValue; }) &&
            std::find(emptied.begin(), emptied.end(), row) == emptied.end()) {
            emptied.push_back(row);
        }
    }
    std::vector<Tiles> boards;
    for (unsigned subset = 0; subset < (1U << emptied.size()); ++subset) {
        Tiles board;
        for (std::size_t i = 0; i < cleared.size(); ++i) {
            const int row = static_cast<int>(i) / kBoardCols;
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

inline bool Won(const Tiles& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const auto& t) { return t.second == kClearedValue; });
}

inline bool Fresh(const Moment& m) {
    return !m.tiles.empty() && std::none_of(m.tiles.begin(), m.tiles.end(), [](const auto& t) {
        return t.second == kClearedValue;
    });
}

// The moments one session acknowledged, oldest first, and the move it had in flight when it
// was killed.
struct KilledSession {
    std::vector<Moment> acknowledged;      // M0 (the launch) to Mk
    std::size_t keptFrom = 0;              // the newest moment the store must still hold
    std::pair<int, int> inFlight{-1, -1};  // none when negative
    bool questionUp = false;  // a yes/no question covered the board, or waited to, as it was sent
};

// What the taps of a move may have done instead when a question covered the board: each tap
// lands on one of its buttons, and an achievement step answered either way pays one booster
// (the next owed step is asked at once, so the second tap may answer that one).
inline bool PaidByTheQuestion(const Moment& last, const Moment& now) {
    int paid = 0;
    for (std::size_t k = 0; k < last.boosters.size(); ++k) {
        if (now.boosters[k] < last.boosters[k]) {
            return false;
        }
        paid += now.boosters[k] - last.boosters[k];
    }
    return now.tiles == last.tiles && now.score == last.score && paid >= 1 && paid <= 2;
}

// Whether a relaunch that restored `now` lost no acknowledged move of the killed session:
//   - `now` is one of the moments it must still hold, boosters included: every move (a pair,
//     more numbers, a restart, the next level) is written when it is made, or
//   - `now` is a fresh deal (no tile cleared) at the score of such a moment that was a fresh
//     deal too (a board dealt and not played yet may not have been written), or
//   - `now` is the last moment with exactly the pair in flight cleared (each row it emptied
//     still there or gone), at a higher score, with the last boosters (one more of each when
//     that pair won the level), or
//   - a question covered the board and the pair's taps answered it instead (PaidByTheQuestion).
// A store whose board is older than its score (the pairs gone, their points kept, so the same
// pairs can be scored again), or whose board holds a pair its score does not, fails this, and
// so does a store that lost an acknowledged move.
inline bool RestoresOneMoment(const KilledSession& killed, const Moment& now) {
    const auto& acknowledged = killed.acknowledged;
    const Moment& last = acknowledged.back();
    const auto since = acknowledged.begin() + static_cast<long>(killed.keptFrom);
    if (std::find(since, acknowledged.end(), now) != acknowledged.end()) {
        return true;
    }
    if (Fresh(now) && std::any_of(since, acknowledged.end(), [&](const Moment& m) {
            return Fresh(m) && m.score == now.score && m.boosters == now.boosters;
        })) {
        return true;
    }
    // A won board whose next level was not dealt yet (its dialog waited behind another) comes
    // back as that deal: the win was counted and paid with the move that emptied it.
    if (Fresh(now) && std::any_of(since, acknowledged.end(), [&](const Moment& m) {
            return Won(m.tiles) && m.score == now.score && m.boosters == now.boosters;
        })) {
        return true;
    }
    if (killed.inFlight.first >= 0 && killed.questionUp && PaidByTheQuestion(last, now)) {
        return true;
    }
    if (killed.inFlight.first < 0 || now.score <= last.score) {
        return false;
    }
    const auto boards = BoardsAfterPair(last, killed.inFlight.first, killed.inFlight.second);
    return std::any_of(boards.begin(), boards.end(), [&](const Tiles& board) {
        // A pair that empties the board wins the level, paid with one more of every booster:
        // the next start may deal the next one.
        return (now.tiles == board && now.boosters == last.boosters) ||
               (Won(board) && Fresh(now) && now.boosters == OneMoreOfEach(last.boosters));
    });
}

// Why a relaunch broke that rule, for a failure message.
inline std::string DescribeLoss(const KilledSession& killed, const Moment& now) {
    const auto [a, b] = killed.inFlight;
    return "after the kill the store holds\n  " + Describe(now) +
           "\nbut the last acknowledged moment was\n  " + Describe(killed.acknowledged.back()) +
           "\nwith the pair " +
           (a >= 0 ? std::to_string(a) + "+" + std::to_string(b) : std::string("(none)")) +
           " in flight";
}

// The headless game on a data folder, with the helpers one round of play needs.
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
        const nlohmann::json reply = nlohmann::json::parse(*line, nullptr, false);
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
        for (const nlohmann::json& tile : last_["board"]) {
            m.tiles.emplace_back(tile["digit"].get<int>(), tile["value"].get<int>());
        }
        return m;
    }

    // The first line of the log, as of the last Read, in which the game says it could not use
    // its store or the board stored in it; none when it said no such thing.
    std::optional<std::string> StoreComplaint() const {
        for (const nlohmann::json& line : last_["log"]) {
            const std::string text = line["text"].get<std::string>();
            if (text.starts_with("store ") || text.starts_with("The saved board")) {
                return text;
            }
        }
        return std::nullopt;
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
    // What a failure message needs beyond the moment: the stored keys, the dialogs and the log
    // of the last Read.
    std::string Context() const {
        return "stored " + last_["prefs"].dump() + "\ndialogs " + last_["alerts"].dump() +
               "\nlog " + last_["log"].dump();
    }
    // Whether a yes/no question covers the board, or an achievement step waits to be asked
    // (it opens the moment the bar's fill ends, perhaps under the next tap).
    bool QuestionShownOrOwed() const {
        const nlohmann::json& prefs = last_["prefs"];
        const auto owed = prefs.find("AchievementOwed");
        return last_["alerts"]["yesno"]["shown"] == true ||
               (owed != prefs.end() && owed->is_string() && !owed->get<std::string>().empty());
    }
    bool Visible(const char* button) const {
        return last_["buttons"][button]["visible"] == true &&
               last_["buttons"][button]["interactable"] == true;
    }
    // SIGKILL: no handler, no save on the way out.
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

    GameProcess game_;
    nlohmann::json last_;
};

inline std::vector<std::string> PairMove(int a, int b) {
    // The score is stored a second after the pair, when the counter starts to roll: the
    // moment is taken after that.
    return {R"({"cmd":"tap","index":)" + std::to_string(a) + "}",
            R"({"cmd":"tap","index":)" + std::to_string(b) + "}",
            R"({"cmd":"advance","seconds":1.25})"};
}

}  // namespace testing_support
