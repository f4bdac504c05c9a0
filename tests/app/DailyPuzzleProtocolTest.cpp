/*
 * Plays the daily puzzle through scripts of JSON commands and judges it by the states the program
 * reports back. The tests deal the same day's board in-process and solve it, so the script knows a
 * winning line before the program starts. Each script opens the puzzle from the achievements
 * screen, taps the line pair by pair and asks for the state at the points to be checked. One test
 * follows a clear into the stored result and the streak. The other runs the program twice over one
 * data folder to see the puzzle resumed and then replaced by the next day's.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/daily_puzzle/DailyDealer.h"
#include "game/solver/Solver.h"
#include "scenes/DailyPuzzleScreen.h"
#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The daily puzzle as a player meets it: opened from the achievements screen, played pair by
// pair to the end, left and taken up again, day after day. The scripts run on 2026-12-23.

namespace {

using Json = nlohmann::json;
using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;

// The day as a yyyymmdd number, the form the reported state uses too. It must name the date the
// scripts run on, or the board dealt here would not be the one the program shows.
constexpr int kToday = 20261223;

// The "board" field sends the tap to the puzzle's board; the index is a position on that board as
// it stands when the tap arrives.
std::string PuzzleTap(int index) {
    return R"({"cmd":"tap","board":"daily","index":)" + std::to_string(index) + "}";
}

// Today's board, dealt as the game deals it, and a winning line in the positions of play.
std::vector<int> TodaysBoard() {
    // The difficulty and the clearable setting come from the screen itself, so a change there
    // changes this board too and the comparison with the program's board still holds.
    const numbers::daily_puzzle::DailyDealer dealer(scenes::DailyPuzzleScreen::Difficulty(),
                                                    scenes::DailyPuzzleScreen::Clearable());
    return dealer.Deal(kToday).digits;
}

// The solver's own line is turned into positions of play, because emptied rows leave the board and
// shift the cells behind them. A failed solve is only an EXPECT here, since ASSERT cannot be used
// in a function that returns a value.
std::vector<std::pair<int, int>> WinningLine(const std::vector<int>& digits) {
    const numbers::solver::Board board(digits);
    const auto result = numbers::solver::Solve(board);
    EXPECT_EQ(result.outcome, numbers::solver::Outcome::Clears);
    return numbers::solver::PositionsInPlay(board, result.line);
}

// A returning player: past the lessons, four levels won, a board of their own in play.
Json Player() {
    return {{"Tutorial", 1},
            {"LevelsReload", 2},
            {"LevelsComplete", 4},
            {"LevelSettingsCurrentLevel", 4},
            {"LastGrid", testing_support::protocol::SavedBoard({1, 9, 3})}};
}

class DailyPuzzleProtocol : public testing::Test {
  protected:
    // Runs the commands and returns just the states, in script order: s[1] is the answer to the
    // second state request, not to the second command. Tests must check the size before indexing,
    // because failures in here do not stop them.
    std::vector<Json> States(const std::vector<std::string>& commands, const Json& prefs) {
        const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs);
        EXPECT_EQ(run.status, 0);
        std::vector<Json> states;
        for (const Json& reply : run.replies) {
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
            if (reply.contains("state")) {
                states.push_back(reply["state"]);
            }
        }
        return states;
    }

    static void Open(std::vector<std::string>& script) {
        script.push_back(Press("screen:achievements"));
        script.push_back(Press("dailyPuzzle"));
    }
    // The wait is part of the move: the next pair's positions count on the board after the slide,
    // so tapping sooner could hit other cells.
    static void PlayPair(std::vector<std::string>& script, std::pair<int, int> pair) {
        script.push_back(PuzzleTap(pair.first));
        script.push_back(PuzzleTap(pair.second));
        script.push_back(Advance(1.2));  // an emptied row fades and the cells below slide up
    }

    // Every run within a test shares this folder, which is what lets a second run find what the
    // first one left.
    testing_support::TempDir dir;
};

TEST_F(DailyPuzzleProtocol, PlayingTodaysPuzzleToTheEndStoresTheDayAndLeavesTheLevelsAlone) {
    struct Case {
        int lastCleared;
        int streakBefore;  // as today shows it before the clear
        int streakAfter;
        int bestAfter;
    };
    // Both cases store a streak of 2 and a best of 2. Cleared on the 22nd, the streak still shows
    // 2 and today makes it 3, a new best. Cleared on the 21st, it already shows 0 before play,
    // today makes it 1 and the best stays 2.
    const Case cases[] = {
        {20261222, 2, 3, 3},  // yesterday cleared: the run goes on
        {20261221, 0, 1, 2},  // a day skipped: it starts again
    };
    const std::vector<int> board = TodaysBoard();
    const auto line = WinningLine(board);
    ASSERT_FALSE(line.empty());
    for (const Case& c : cases) {
        Json prefs = Player();
        // The preference holds JSON as text, hence the dump; the result is read back below with a
        // parse for the same reason.
        prefs["DailyPuzzleStreak"] =
            Json{{"streak", 2}, {"best", 2}, {"lastCleared", c.lastCleared}}.dump();
        // Four states are taken: before opening, with the puzzle open, after the last pair, and
        // back on the main game.
        std::vector<std::string> script = {kState};
        Open(script);
        script.push_back(kState);
        for (const auto& pair : line) {
            PlayPair(script, pair);
        }
        script.push_back(kState);
        script.push_back(Press("dailyPuzzle:back"));
        script.push_back(Press("screen:game"));
        script.push_back(kState);
        const auto s = States(script, prefs);
        ASSERT_EQ(s.size(), 4U);

        EXPECT_EQ(s[0]["dailyPuzzle"]["streak"], c.streakBefore) << c.lastCleared;
        EXPECT_FALSE(s[0]["dailyPuzzle"]["shown"]);
        const Json& open = s[1]["dailyPuzzle"];
        EXPECT_TRUE(open["shown"]);
        EXPECT_EQ(open["date"], kToday);
        EXPECT_EQ(open["board"], Json(board)) << "every player's board of the day";

        const Json& done = s[2]["dailyPuzzle"];
        EXPECT_TRUE(done["cleared"]);
        // Moves count pairs, not taps.
        EXPECT_EQ(done["moves"], line.size());
        EXPECT_EQ(done["streak"], c.streakAfter);
        EXPECT_EQ(done["best"], c.bestAfter);
        EXPECT_EQ(done["board"], Json::array());
        EXPECT_EQ(s[2]["sounds"].back(), "Win");
        const Json stored = Json::parse(s[2]["prefs"]["DailyPuzzleResult"].get<std::string>());
        EXPECT_EQ(stored, (Json{{"date", kToday}, {"cleared", true}, {"moves", line.size()}}));
        // A cleared day leaves only its result; the saved progress is gone from the preferences.
        EXPECT_FALSE(s[2]["prefs"].contains("DailyPuzzleProgress"));

        // The levels, the main board and its score are as they were.
        const Json& after = s[3];
        for (const char* key : {"LevelsComplete", "LevelSettingsCurrentLevel", "LastGrid"}) {
            EXPECT_EQ(after["prefs"][key], s[0]["prefs"][key]) << key;
        }
        EXPECT_EQ(after["score"], s[0]["score"]);
        EXPECT_EQ(after["board"], s[0]["board"]);
        EXPECT_TRUE(after["dailyPuzzle"]["cleared"]);
    }
}

// The first run plays two pairs and leaves with Escape; the second starts from the stored
// preferences, plays a third pair and then moves the clock to the next day.
TEST_F(DailyPuzzleProtocol, AGameStartedAgainResumesTheDaysPuzzleAndTheNextDayDealsItsOwn) {
    const std::vector<int> board = TodaysBoard();
    const auto line = WinningLine(board);
    ASSERT_GE(line.size(), 2U);
    std::vector<std::string> first;
    Open(first);
    PlayPair(first, line[0]);
    PlayPair(first, line[1]);
    first.push_back(kState);
    first.push_back(R"({"cmd":"key","key":"Escape"})");
    first.push_back(kState);
    const auto before = States(first, Player());
    ASSERT_EQ(before.size(), 2U);
    EXPECT_EQ(before[0]["dailyPuzzle"]["moves"], 2);
    EXPECT_FALSE(before[1]["dailyPuzzle"]["shown"]) << "Escape leads back";
    EXPECT_TRUE(before[1]["buttons"]["dailyPuzzle"]["visible"]) << "to the achievements";

    std::vector<std::string> second;
    Open(second);
    second.push_back(kState);
    PlayPair(second, line[2]);
    second.push_back(kState);
    second.push_back(Press("dailyPuzzle:back"));
    // 86400 seconds are one day, so 20261223 becomes 20261224. The clock moves while the puzzle is
    // closed, and the press that follows opens it anew; back has led to the achievements, so that
    // screen needs no press of its own.
    second.push_back(R"({"cmd":"clock","advance":86400})");
    second.push_back(Press("dailyPuzzle"));
    second.push_back(kState);
    second.push_back(Press("dailyPuzzle:startOver"));
    second.push_back(kState);
    const auto after = States(second, nullptr);  // the same data folder, the store as left
    ASSERT_EQ(after.size(), 4U);
    EXPECT_EQ(after[0]["dailyPuzzle"]["board"], before[0]["dailyPuzzle"]["board"]);
    EXPECT_EQ(after[0]["dailyPuzzle"]["moves"], 2);
    EXPECT_EQ(after[1]["dailyPuzzle"]["moves"], 3) << "play goes on from where it was left";

    const Json& tomorrow = after[2]["dailyPuzzle"];
    EXPECT_EQ(tomorrow["date"], 20261224);
    EXPECT_EQ(tomorrow["moves"], 0);
    EXPECT_FALSE(tomorrow["cleared"]);
    EXPECT_NE(tomorrow["board"], Json(board));
    EXPECT_EQ(tomorrow["board"].size(), 26U);
    EXPECT_EQ(after[3]["dailyPuzzle"]["board"], tomorrow["board"]) << "starting over re-deals "
                                                                      "the same day's board";
}

}  // namespace
